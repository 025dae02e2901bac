#pragma once

#include <map>
#include <string_view>
#include <utility>

#include "pdf/cmap_table.h"

namespace lumvex::test {

/// Puts the process-wide CMap table back as it was when this was made, once it goes, so that plug-ins added meanwhile
/// are no longer found. Their libraries stay loaded.
class SavedCMapTable {
public:
    SavedCMapTable() : entries_(cmapTableForTest()) {}
    SavedCMapTable(const SavedCMapTable&) = delete;
    SavedCMapTable& operator=(const SavedCMapTable&) = delete;
    ~SavedCMapTable() { cmapTableForTest() = std::move(entries_); }

private:
    std::map<std::string_view, pdf_cmap*> entries_;
};

}  // namespace lumvex::test
