// A plug-in whose one CMap is called like the plug-in's file. It is offered under that name and as "Shared".

#include <array>
#include <string_view>

#include <dlfcn.h>

#include "pdf/cmap_plugin.h"

extern "C" [[gnu::visibility("default")]] lumvex::CMapPluginEntry* loadFonts(int32_t* count) {
    static pdf_cmap cmap{};
    static std::array<lumvex::CMapPluginEntry, 2> entries = {{{cmap.cmap_name, &cmap}, {"Shared", &cmap}}};

    Dl_info library{};
    dladdr(&cmap, &library);
    const std::string_view path = library.dli_fname;
    path.substr(path.rfind('/') + 1).copy(cmap.cmap_name, sizeof cmap.cmap_name - 1);
    *count = entries.size();
    return entries.data();
}
