#include "pdf/document.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <unordered_set>
#include <vector>

#include <mupdf/pdf.h>

namespace lumvex {
namespace {

/// MuPDF empties the slots of a device that has failed.
bool isDisabled(const fz_device& device) {
    return !device.fill_path && !device.fill_text;
}

/// Ends the clips, masks, groups and tiles that an error has left open.
void closeContainers(fz_context* context, fz_device& device) {
    while (device.container_len > 0) {
        switch (device.container[device.container_len - 1].type) {
            case fz_device_container_stack_is_mask: callPdf(context, fz_end_mask, &device); break;
            case fz_device_container_stack_is_group: callPdf(context, fz_end_group, &device); break;
            case fz_device_container_stack_is_tile: callPdf(context, fz_end_tile, &device); break;
            default: callPdf(context, fz_pop_clip, &device); break;
        }
    }
}

/// Keeps MuPDF from printing its errors for as long as it lives.
class QuietErrors {
public:
    explicit QuietErrors(fz_context* context) : context_(context), print_(fz_error_callback(context, &user_)) {
        fz_set_error_callback(context, nullptr, nullptr);
    }
    QuietErrors(const QuietErrors&) = delete;
    QuietErrors& operator=(const QuietErrors&) = delete;
    ~QuietErrors() { fz_set_error_callback(context_, print_, user_); }

private:
    fz_context* context_;
    void* user_ = nullptr;
    fz_error_cb* print_;
};

bool pageLoads(const DocumentHandle& document, int number) {
    try {
        loadPage(document, number);
        return true;
    } catch (const PdfError&) {
        if (fz_caught(document.context()) == FZ_ERROR_MEMORY)
            throw;
        return false;
    }
}

/// A page tree deeper than this is taken for a broken one: the branches below are cut off.
constexpr int kMaxPageTreeDepth = 64;

/// Whether the page lookup takes `kid` for a node of the tree, into which it descends, rather than for a page. A kid
/// must be read the same way here, or the counts would send the lookup past its pages.
bool isPageTreeNode(fz_context* context, pdf_obj* kid) {
    if (pdf_obj* type = callPdf(context, pdf_dict_get, kid, PDF_NAME(Type)))
        return callPdf(context, pdf_name_eq, type, PDF_NAME(Pages));
    return callPdf(context, pdf_dict_get, kid, PDF_NAME(Kids)) &&
           !callPdf(context, pdf_dict_get, kid, PDF_NAME(MediaBox));
}

pdf_document* pdfOf(const DocumentHandle& document) {
    return pdf_specifics(document.context(), document.get());
}

/// The page lookup walks the kids of each node from the first, and past eight levels it takes a tree for one with a
/// cycle. A tree with more kids to a node or more levels than these is replaced for the lookup by one that keeps
/// within them; four levels of 256 kids hold more pages than a count can tell.
constexpr int kMostKidsToFind = 256;
constexpr int kMostLevelsToFind = 4;

/// Makes the page tree hold what the page lookup finds: every node, known by its object whether it is written inline
/// or not, claims the pages below it. The lookup believes the counts that the nodes claim, so a node that claims too
/// many hides the pages after it and a count above what the tree holds sends it to pages that are not there.
class PageTreeMending {
public:
    PageTreeMending(fz_context* context, pdf_document* document)
        : context_(context), document_(document), repaired_(pdf_was_repaired(context, document)) {}

    /// Mends the tree below `root` and gives the number of its pages. Nothing when the engine repairs the file
    /// meanwhile, which reads every object afresh.
    std::optional<int> mend(pdf_obj* root) {
        counted_.insert(callPdf(context_, pdf_resolve_indirect, root));
        const int count = mendNode(root, 0);
        return isInterrupted() ? std::nullopt : std::optional(count);
    }

    /// The kids that are pages, in the order of the pages.
    const std::vector<pdf_obj*>& pages() const { return pages_; }
    /// Whether the lookup would walk more kids or levels than it should to find a page.
    bool isTooLargeToFind() const { return mostKids_ > kMostKidsToFind || mostLevels_ > kMostLevelsToFind; }

private:
    bool isInterrupted() const { return pdf_was_repaired(context_, document_) != repaired_; }

    /// The pages below `node`, which becomes their count. A kid that holds no page for the lookup to find is cut from
    /// the kids: what is no dictionary, a node counted before (which, met on its own path, would be a cycle, and
    /// elsewhere would show its pages twice) and a node too deep. A node that shares its kids with one counted before
    /// holds no pages of its own.
    int mendNode(pdf_obj* node, int depth) {
        mostLevels_ = std::max(mostLevels_, depth);
        pdf_obj* kids = callPdf(context_, pdf_resolve_indirect, callPdf(context_, pdf_dict_get, node, PDF_NAME(Kids)));
        if (kids && !walkedKids_.insert(kids).second)
            kids = nullptr;
        int64_t pages = 0;
        for (int i = 0; i < callPdf(context_, pdf_array_len, kids);) {
            pdf_obj* kid = callPdf(context_, pdf_array_get, kids, i);
            const bool isDictionary = callPdf(context_, pdf_is_dict, kid);
            const bool isNode = isDictionary && isPageTreeNode(context_, kid);
            const bool isNewNode = isNode && depth < kMaxPageTreeDepth &&
                                   counted_.insert(callPdf(context_, pdf_resolve_indirect, kid)).second;
            // The objects met before a repair are gone and their addresses may come back, so nothing is cut on their
            // word.
            if (isInterrupted())
                return 0;
            if (isDictionary && !isNode) {
                pages_.push_back(kid);
                ++pages;
            } else if (!isNewNode) {
                callPdf(context_, pdf_array_delete, kids, i);
                continue;
            } else {
                pages += mendNode(kid, depth + 1);
            }
            ++i;
        }
        mostKids_ = std::max(mostKids_, callPdf(context_, pdf_array_len, kids));
        const int count = static_cast<int>(std::min<int64_t>(pages, INT_MAX));
        pdf_obj* claim = callPdf(context_, pdf_dict_get, node, PDF_NAME(Count));
        // MuPDF keeps 32 bits of an integer, so a count past the range of an int may read as a small one.
        if (!callPdf(context_, pdf_is_int, claim) || callPdf(context_, pdf_to_int, claim) != count)
            callPdf(context_, pdf_dict_put_int, node, PDF_NAME(Count), count);
        return count;
    }

    fz_context* context_;
    pdf_document* document_;
    int repaired_;  ///< whether the engine had repaired the file when the mend began
    std::unordered_set<pdf_obj*> counted_;
    std::unordered_set<pdf_obj*> walkedKids_;
    std::vector<pdf_obj*> pages_;
    int mostKids_ = 0;
    int mostLevels_ = 0;
};

/// Owns a reference to an object of the document.
using ObjectHandle = Handle<pdf_obj, pdf_drop_obj>;

/// A new node of the page tree, an object of its own, over `kids`, which are pages or nodes that hold `count` pages
/// together.
ObjectHandle newPageTreeNode(fz_context* context, pdf_document* document, const std::vector<pdf_obj*>& kids,
                             int64_t count) {
    ObjectHandle node = ObjectHandle::from(context, pdf_add_new_dict, document, 3);
    callPdf(context, pdf_dict_put, node.get(), PDF_NAME(Type), PDF_NAME(Pages));
    callPdf(context, pdf_dict_put_int, node.get(), PDF_NAME(Count), std::min<int64_t>(count, INT_MAX));
    pdf_obj* array = callPdf(context, pdf_dict_put_array, node.get(), PDF_NAME(Kids), static_cast<int>(kids.size()));
    for (pdf_obj* kid : kids)
        callPdf(context, pdf_array_push, array, kid);
    return node;
}

/// A tree over `pages` with at most `kMostKidsToFind` kids to a node, and the few levels that it then needs. The
/// pages keep their /Parent, and with it what they inherit.
ObjectHandle newShallowPageTree(fz_context* context, pdf_document* document, const std::vector<pdf_obj*>& pages) {
    std::vector<ObjectHandle> level;
    std::vector<int64_t> counts;
    for (size_t first = 0; first < pages.size() || level.empty(); first += kMostKidsToFind) {
        const size_t end = std::min(pages.size(), first + kMostKidsToFind);
        std::vector<pdf_obj*> kids(pages.begin() + first, pages.begin() + end);
        // A page written inline stays where it is for its way up, and becomes an object of its own for the new node.
        std::vector<ObjectHandle> ownObjects;
        for (pdf_obj*& kid : kids) {
            if (!callPdf(context, pdf_is_indirect, kid))
                kid = ownObjects.emplace_back(ObjectHandle::from(context, pdf_add_object, document, kid)).get();
        }
        level.push_back(newPageTreeNode(context, document, kids, static_cast<int64_t>(kids.size())));
        counts.push_back(static_cast<int64_t>(kids.size()));
    }
    while (level.size() > 1) {
        std::vector<ObjectHandle> above;
        std::vector<int64_t> aboveCounts;
        for (size_t first = 0; first < level.size(); first += kMostKidsToFind) {
            const size_t end = std::min(level.size(), first + kMostKidsToFind);
            std::vector<pdf_obj*> kids;
            int64_t count = 0;
            for (size_t i = first; i < end; ++i) {
                kids.push_back(level[i].get());
                count += counts[i];
            }
            above.push_back(newPageTreeNode(context, document, kids, count));
            aboveCounts.push_back(count);
        }
        level = std::move(above);
        counts = std::move(aboveCounts);
    }
    return std::move(level.front());
}

/// The root of the page tree that the page lookup starts from.
pdf_obj* pageTreeRoot(fz_context* context, pdf_document* document) {
    pdf_obj* trailer = callPdf(context, pdf_trailer, document);
    return callPdf(context, pdf_dict_get, callPdf(context, pdf_dict_get, trailer, PDF_NAME(Root)), PDF_NAME(Pages));
}

/// Lets every node of the page tree claim the pages that the page lookup finds below it, and gives the lookup a
/// shallow tree of the same pages where the tree is too deep or too wide for it to find a page in a few steps. The
/// root is marked as mended. Nothing when the engine repairs the file meanwhile.
std::optional<int> mendPageTree(const DocumentHandle& document) {
    fz_context* context = document.context();
    pdf_document* pdf = pdfOf(document);
    pdf_obj* root = pageTreeRoot(context, pdf);
    if (!callPdf(context, pdf_is_dict, root))
        return 0;
    PageTreeMending mending(context, pdf);
    const std::optional<int> count = mending.mend(root);
    if (!count)
        return std::nullopt;
    if (mending.isTooLargeToFind()) {
        // The nodes of the file stay as they are, mended, for the pages' way up to the root.
        const ObjectHandle shallow = newShallowPageTree(context, pdf, mending.pages());
        pdf_obj* catalog = callPdf(context, pdf_dict_get, callPdf(context, pdf_trailer, pdf), PDF_NAME(Root));
        callPdf(context, pdf_dict_put, catalog, PDF_NAME(Pages), shallow.get());
        root = shallow.get();
    }
    // No file can mark an object, and a repair reads the objects afresh.
    callPdf(context, pdf_dirty_obj, root);
    return count;
}

/// Whether the page tree is as the file has it: never mended, or read afresh by a repair since.
bool needsMending(const DocumentHandle& document) {
    fz_context* context = document.context();
    pdf_obj* root = pageTreeRoot(context, pdfOf(document));
    return callPdf(context, pdf_is_dict, root) && !callPdf(context, pdf_obj_is_dirty, root);
}

/// The pages that load on the mended tree, or nothing when the engine repairs the file meanwhile.
std::optional<int> countMendedPages(const DocumentHandle& document) {
    // MuPDF believes the count that the page tree claims, so the last page must prove it. When it does not load, the
    // pages that do are those up to the last one that loads, found by halving.
    if (!mendPageTree(document))
        return std::nullopt;
    int loading = 0;
    int missing = callPdf(document.context(), fz_count_pages, document.get());
    if (missing <= 0)
        return 0;
    if (pageLoads(document, missing))
        return missing;
    const QuietErrors quiet(document.context());
    while (missing - loading > 1) {
        const int middle = loading + (missing - loading) / 2;
        (pageLoads(document, middle) ? loading : missing) = middle;
    }
    return loading;
}

/// MuPDF scales a page by any unit that is a number, so that one of 0 leaves nothing of the page and a negative one
/// scales it by its size. A unit that is no positive number counts as none. MuPDF reads it whenever it bounds the page.
void mendUserUnit(const PageHandle& page) {
    fz_context* context = page.context();
    pdf_obj* object = callPdf(context, pdf_page_from_fz_page, page.get())->obj;
    pdf_obj* unit = callPdf(context, pdf_dict_get, object, PDF_NAME(UserUnit));
    if (callPdf(context, pdf_is_number, unit) && !(callPdf(context, pdf_to_real, unit) > 0))
        callPdf(context, pdf_dict_del, object, PDF_NAME(UserUnit));
}

}  // namespace

DocumentHandle openPdf(fz_context* context, const QString& path) {
    return {context, &callPdf(context, pdf_open_document, path.toUtf8().constData())->super};
}

QString readInfoEntry(const DocumentHandle& document, const char* key) {
    fz_context* context = document.context();
    pdf_obj* trailer = pdf_trailer(context, pdf_specifics(context, document.get()));
    pdf_obj* info = callPdf(context, pdf_dict_gets, trailer, "Info");
    return QString::fromUtf8(callPdf(context, pdf_to_text_string, callPdf(context, pdf_dict_gets, info, key)));
}

int countPages(const DocumentHandle& document) {
    // A repair happens once at most; after one, the mend and the count start again on the objects read afresh.
    for (int attempt = 0;; ++attempt) {
        const int repaired = pdf_was_repaired(document.context(), pdfOf(document));
        const std::optional<int> count = countMendedPages(document);
        if (count && pdf_was_repaired(document.context(), pdfOf(document)) == repaired)
            return *count;
        if (attempt > 0)
            return count.value_or(0);
    }
}

PageHandle loadPage(const DocumentHandle& document, int number) {
    // The pages were counted on the mended tree, so a repair since then must not give the file's counts back.
    if (needsMending(document))
        mendPageTree(document);
    PageHandle page = PageHandle::from(document.context(), fz_load_page, document.get(), number - 1);
    mendUserUnit(page);
    return page;
}

fz_rect boundPage(const PageHandle& page) {
    return callPdf(page.context(), fz_bound_page, page.get());
}

void runPage(const PageHandle& page, fz_device& device, const fz_matrix& matrix) {
    fz_context* context = page.context();
    for (const auto run : {fz_run_page_contents, fz_run_page_annots, fz_run_page_widgets}) {
        try {
            callPdf(context, run, page.get(), &device, matrix, nullptr);
        } catch (const PdfError&) {
            if (isDisabled(device) || fz_caught(context) == FZ_ERROR_MEMORY)
                throw;
        }
        closeContainers(context, device);
    }
    callPdf(context, fz_close_device, &device);
}

}  // namespace lumvex
