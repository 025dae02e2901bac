#include "pdf/cmap_table.h"

#include <QDir>
#include <QLibrary>
#include <algorithm>
#include <map>
#include <span>
#include <string_view>

namespace lumvex {
namespace {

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

/// The linker sends MuPDF's calls of `pdf_load_system_cmap` here.
extern "C" pdf_cmap* __wrap_pdf_load_system_cmap(fz_context* context, const char* name) {
    const std::string_view wanted = name;
    if (wanted == "Identity-H" || wanted == "Identity-V") {
        constexpr int kBytesPerCode = 2;
        return pdf_new_identity_cmap(context, wanted.ends_with('V'), kBytesPerCode);
    }
    return pdf_keep_cmap(context, findWithBases(context, name));
}

}  // namespace lumvex
