#pragma once

#include <cstdint>

#include <mupdf/fitz.h>
#include <mupdf/pdf.h>

// What a CMap plug-in and the library agree on.

namespace lumvex {

/// A predefined CMap under the name by which PDF files ask for it. The plug-in owns both for as long as it is loaded.
struct CMapPluginEntry {
    const char* name;
    pdf_cmap* cmap;
};

/// The type of the C function "loadFonts" that a plug-in exports. It returns its entries and stores their number.
using LoadFontsFunction = CMapPluginEntry*(int32_t* count);

}  // namespace lumvex
