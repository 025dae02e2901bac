#include "pdf/document.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <unordered_set>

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

/// A page tree deeper than this is taken for a broken one; what lies below counts no pages.
constexpr int kMaxPageTreeDepth = 64;

bool isPageTreeNode(fz_context* context, pdf_obj* object) {
    pdf_obj* type = callPdf(context, pdf_dict_get, object, PDF_NAME(Type));
    if (callPdf(context, pdf_is_name, type))
        return callPdf(context, pdf_name_eq, type, PDF_NAME(Pages));
    return callPdf(context, pdf_is_array, callPdf(context, pdf_dict_get, object, PDF_NAME(Kids)));
}

/// The count that a node of the page tree claims, when it is a positive number of pages.
std::optional<int> claimedCount(fz_context* context, pdf_obj* node) {
    pdf_obj* count = callPdf(context, pdf_dict_get, node, PDF_NAME(Count));
    if (!callPdf(context, pdf_is_int, count))
        return std::nullopt;
    const int claimed = callPdf(context, pdf_to_int, count);
    return claimed > 0 ? std::optional(claimed) : std::nullopt;
}

/// The number of pages below `node`. A node whose count is no positive number or less than this gets this number as
/// its count, since MuPDF would load no page past the count it believes. MuPDF keeps 32 bits of an integer, so a count
/// past the range of an int may look like a small one. A node met a second time counts no pages.
int mendPageCounts(fz_context* context, pdf_obj* node, std::unordered_set<int>& seen, int depth) {
    pdf_obj* kids = callPdf(context, pdf_dict_get, node, PDF_NAME(Kids));
    int64_t pages = 0;
    for (int i = 0, end = callPdf(context, pdf_array_len, kids); i < end; ++i) {
        pdf_obj* kid = callPdf(context, pdf_array_get, kids, i);
        if (!callPdf(context, pdf_is_dict, kid))
            continue;
        if (!isPageTreeNode(context, kid))
            ++pages;
        else if (depth < kMaxPageTreeDepth && seen.insert(callPdf(context, pdf_to_num, kid)).second)
            pages += mendPageCounts(context, kid, seen, depth + 1);
    }
    const int mended = static_cast<int>(std::min<int64_t>(pages, INT_MAX));
    if (const std::optional<int> claimed = claimedCount(context, node); claimed >= mended)
        return *claimed;
    callPdf(context, pdf_dict_put_int, node, PDF_NAME(Count), mended);
    return mended;
}

/// Lets every node of the page tree claim a positive count, or the count of the pages below it.
void mendPageCounts(const DocumentHandle& document) {
    fz_context* context = document.context();
    pdf_obj* trailer = callPdf(context, pdf_trailer, pdf_specifics(context, document.get()));
    pdf_obj* root =
        callPdf(context, pdf_dict_get, callPdf(context, pdf_dict_get, trailer, PDF_NAME(Root)), PDF_NAME(Pages));
    if (!callPdf(context, pdf_is_dict, root))
        return;
    std::unordered_set<int> seen = {callPdf(context, pdf_to_num, root)};
    mendPageCounts(context, root, seen, 0);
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
    // MuPDF believes the count that the page tree claims, so the last page must prove it. When it does not load, the
    // pages that do are those up to the last one that loads, found by halving.
    mendPageCounts(document);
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

PageHandle loadPage(const DocumentHandle& document, int number) {
    return PageHandle::from(document.context(), fz_load_page, document.get(), number - 1);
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
