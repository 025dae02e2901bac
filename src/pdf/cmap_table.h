#pragma once

#include <QString>
#include <map>
#include <string_view>

#include "pdf/cmap_plugin.h"

// The process-wide table in which MuPDF finds predefined CMaps, also those on which an embedded CMap builds. It has no
// lock: do not fill it while a job runs.

namespace lumvex {

/// Adds the CMaps of the libraries "cmap_*.so" and "cmap_*.dll" in `folder`, in the order of their file names. The
/// libraries stay loaded for good. One that does not load or has no "loadFonts" is passed over in silence.
void addCMapPlugins(const QString& folder);

/// The first CMap that was added under this name, or null.
pdf_cmap* pdf_find_builtin_cmap(const char* name);

/// The table itself, by name: a seam for tests, which put it back as they found it. The library never calls this.
std::map<std::string_view, pdf_cmap*>& cmapTableForTest();

}  // namespace lumvex
