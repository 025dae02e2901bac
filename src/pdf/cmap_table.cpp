#include "pdf/cmap_table.h"

#include <QDir>
#include <QLibrary>
#include <algorithm>
#include <map>
#include <span>
#include <string_view>
#include <vector>

#include "pdf/handles.h"

namespace lumvex {
namespace {

using CMapHandle = Handle<pdf_cmap, pdf_drop_cmap>;
using StreamHandle = Handle<fz_stream, fz_drop_stream>;

/// An embedded CMap may build on another embedded one, and that on a third; a longer chain than this is cut.
constexpr size_t kMaxEmbeddedBases = 8;

std::map<std::string_view, pdf_cmap*>& table() {
    static std::map<std::string_view, pdf_cmap*> cmaps;
    return cmaps;
}

void addPlugin(const QString& path) {
    const QFunctionPointer loadFonts = QLibrary::resolve(path, "loadFonts");
    if (!loadFonts)
        return;
    int32_t count = 0;
    const CMapPluginEntry* entries = reinterpret_cast<LoadFontsFunction*>(loadFonts)(&count);
    for (const CMapPluginEntry& entry : std::span(entries, entries ? std::max(count, 0) : 0)) {
        if (entry.name && entry.cmap && table().try_emplace(entry.name, entry.cmap).second)
            entry.cmap->storable.drop = pdf_drop_cmap_imp;
    }
}

/// The CMap with the chain of those it builds on. Errors leave by `longjmp`.
pdf_cmap* findWithBases(fz_context* context, const char* name) {
    pdf_cmap* cmap = pdf_find_builtin_cmap(name);
    if (!cmap)
        fz_throw(context, FZ_ERROR_GENERIC, "no builtin cmap file: %s", name);
    if (cmap->usecmap_name[0] && !cmap->usecmap)
        pdf_set_usecmap(context, cmap, findWithBases(context, cmap->usecmap_name));
    return cmap;
}

bool isIdentityName(std::string_view name) {
    return name == "Identity-H" || name == "Identity-V";
}

/// A new reference to the predefined CMap of this name. Errors leave by `longjmp`.
pdf_cmap* loadPredefined(fz_context* context, const char* name) {
    if (isIdentityName(name)) {
        constexpr int kBytesPerCode = 2;
        return pdf_new_identity_cmap(context, std::string_view(name).ends_with('V'), kBytesPerCode);
    }
    return pdf_keep_cmap(context, findWithBases(context, name));
}

/// The streams of the embedded CMaps that are being loaded, each one the base of the one before, by object number.
using LoadingChain = std::vector<int>;

pdf_cmap* loadEmbedded(fz_context* context, pdf_document* document, pdf_obj* stream, LoadingChain& chain);

/// The embedded CMap in `stream` on which the last one of `chain` builds, or none with a warning when it is one of the
/// chain already, lies too deep or does not load.
CMapHandle loadEmbeddedBase(fz_context* context, pdf_document* document, pdf_obj* stream, LoadingChain& chain) {
    if (std::ranges::find(chain, callPdf(context, pdf_to_num, stream)) != chain.end()) {
        fz_warn(context, "embedded cmap builds on itself");
        return {};
    }
    if (chain.size() >= kMaxEmbeddedBases) {
        fz_warn(context, "embedded cmap builds on too many others");
        return {};
    }
    const size_t length = chain.size();
    try {
        return {context, loadEmbedded(context, document, stream, chain)};
    } catch (const PdfError&) {
        if (fz_caught(context) == FZ_ERROR_MEMORY)
            throw;
        chain.resize(length);
        fz_warn(context, "embedded base cmap does not load");
        return {};
    }
}

/// The CMap that an embedded one names as its base: a predefined one from the table, or another embedded one. None,
/// with a warning, when it cannot be had, so that the embedded map still serves with what it holds itself.
CMapHandle loadBase(fz_context* context, pdf_document* document, pdf_obj* entry, const char* nameInStream,
                    LoadingChain& chain) {
    // Both tests look through a reference, which may lead to a stream or to a name.
    if (callPdf(context, pdf_is_stream, entry))
        return loadEmbeddedBase(context, document, entry, chain);
    const char* name = callPdf(context, pdf_is_name, entry) ? callPdf(context, pdf_to_name, entry) : nameInStream;
    if (!name[0])
        return {};
    if (!isIdentityName(name) && !pdf_find_builtin_cmap(name)) {
        fz_warn(context, "no builtin cmap file: %s", name);
        return {};
    }
    return CMapHandle::from(context, loadPredefined, name);
}

/// Loads the CMap in `stream` as MuPDF would, except that a predefined base comes from the table. Each map is parsed
/// once and kept in the store under its stream, together with the bases it has.
pdf_cmap* loadEmbedded(fz_context* context, pdf_document* document, pdf_obj* stream, LoadingChain& chain) {
    if (auto* stored = static_cast<pdf_cmap*>(callPdf(context, pdf_find_item, pdf_drop_cmap_imp, stream)))
        return stored;
    CMapHandle cmap;
    {
        const auto file = StreamHandle::from(context, pdf_open_stream, stream);
        cmap = CMapHandle::from(context, pdf_load_cmap, file.get());
    }
    pdf_obj* wmode = callPdf(context, pdf_dict_get, stream, PDF_NAME(WMode));
    if (callPdf(context, pdf_is_int, wmode))
        callPdf(context, pdf_set_cmap_wmode, cmap.get(), callPdf(context, pdf_to_int, wmode));
    pdf_obj* baseEntry = callPdf(context, pdf_dict_get, stream, PDF_NAME(UseCMap));
    chain.push_back(callPdf(context, pdf_to_num, stream));
    const CMapHandle base = loadBase(context, document, baseEntry, cmap->usecmap_name, chain);
    chain.pop_back();
    if (base)
        callPdf(context, pdf_set_usecmap, cmap.get(), base.get());
    callPdf(context, pdf_store_item, stream, static_cast<void*>(cmap.get()),
            callPdf(context, pdf_cmap_size, cmap.get()));
    return callPdf(context, pdf_keep_cmap, cmap.get());
}

}  // namespace

void addCMapPlugins(const QString& folder) {
    const QDir directory(folder);
    for (const QString& name : directory.entryList({"*.so", "*.dll"}, QDir::Files, QDir::Name)) {
        if (name.startsWith("cmap_"))
            addPlugin(directory.absoluteFilePath(name));
    }
}

pdf_cmap* pdf_find_builtin_cmap(const char* name) {
    const auto found = table().find(name);
    return found != table().end() ? found->second : nullptr;
}

std::map<std::string_view, pdf_cmap*>& cmapTableForTest() {
    return table();
}

/// The linker sends MuPDF's calls of `pdf_load_system_cmap` here.
extern "C" pdf_cmap* __wrap_pdf_load_system_cmap(fz_context* context, const char* name) {
    return loadPredefined(context, name);
}

/// The linker sends MuPDF's calls of `pdf_load_embedded_cmap` here. MuPDF's own one would find the base that such a
/// CMap names without asking the table, since that look-up stays inside its library.
extern "C" pdf_cmap* __wrap_pdf_load_embedded_cmap(fz_context* context, pdf_document* document, pdf_obj* stream) {
    return guardCallback(context, [=] {
        LoadingChain chain;
        return loadEmbedded(context, document, stream, chain);
    });
}

}  // namespace lumvex
