// The plug-in that offers MuPDF's own data for the predefined Chinese, Japanese and Korean CMaps.

#include <array>

#include "pdf/cmap_plugin.h"

namespace {

// The maps that end in "-X" hold what several others share.
constexpr std::array kNames = {
    // Japanese
    "83pv-RKSJ-H", "90ms-RKSJ-H", "90ms-RKSJ-V", "90msp-RKSJ-H", "90msp-RKSJ-V", "90pv-RKSJ-H", "Add-RKSJ-H",
    "Add-RKSJ-V", "Adobe-Japan1-UCS2", "EUC-H", "EUC-V", "Ext-RKSJ-H", "Ext-RKSJ-V", "H", "V", "UniJIS-UCS2-H",
    "UniJIS-UCS2-HW-H", "UniJIS-UCS2-HW-V", "UniJIS-UCS2-V", "UniJIS-UTF16-H", "UniJIS-UTF16-V", "UniJIS-X",
    // Simplified Chinese
    "Adobe-GB1-UCS2", "GB-EUC-H", "GB-EUC-V", "GBK-EUC-H", "GBK-EUC-V", "GBK-X", "GBK2K-H", "GBK2K-V", "GBKp-EUC-H",
    "GBKp-EUC-V", "GBpc-EUC-H", "GBpc-EUC-V", "UniGB-UCS2-H", "UniGB-UCS2-V", "UniGB-UTF16-H", "UniGB-UTF16-V",
    "UniGB-X",
    // Traditional Chinese
    "Adobe-CNS1-UCS2", "B5pc-H", "B5pc-V", "CNS-EUC-H", "CNS-EUC-V", "ETen-B5-H", "ETen-B5-V", "ETenms-B5-H",
    "ETenms-B5-V", "HKscs-B5-H", "HKscs-B5-V", "UniCNS-UCS2-H", "UniCNS-UCS2-V", "UniCNS-UTF16-H", "UniCNS-UTF16-V",
    "UniCNS-X",
    // Korean
    "Adobe-Korea1-UCS2", "KSC-EUC-H", "KSC-EUC-V", "KSCms-UHC-H", "KSCms-UHC-HW-H", "KSCms-UHC-HW-V", "KSCms-UHC-V",
    "KSCpc-EUC-H", "UniKS-UCS2-H", "UniKS-UCS2-V", "UniKS-UTF16-H", "UniKS-UTF16-V", "UniKS-X"};

}  // namespace

extern "C" [[gnu::visibility("default")]] lumvex::CMapPluginEntry* loadFonts(int32_t* count) {
    static std::array<lumvex::CMapPluginEntry, kNames.size()> entries;
    *count = 0;
    for (const char* name : kNames) {
        // The maps are static data, and finding one needs no context.
        if (pdf_cmap* cmap = pdf_load_builtin_cmap(nullptr, name))
            entries[(*count)++] = {name, cmap};
    }
    return entries.data();
}
