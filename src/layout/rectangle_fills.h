#pragma once

#include <map>
#include <memory>
#include <vector>

#include "pdf/display_list.h"

namespace lumvex {

/// The rectangles of a fill path that draws nothing else, each an axis-parallel box in the list's space. A rectangle
/// that lies within another one winding the same way adds no ink under the non-zero rule, and is left out. Empty for
/// every other path, and for one with a hole: two rectangles that overlap, in part or one within the other, under the
/// even-odd rule or winding opposite ways, unless they are a lying and an upright rule that cross.
std::vector<fz_rect> rectanglesOf(const fz_display_node& fill);

/// The fills of a page's list that table detection takes apart, by their `seq`, with their rectangles. Every piece
/// meets every other thin rule of the page, so a page takes apart at most `kMostPiecesPerPage` rectangles in all: the
/// fills of fewer rectangles first, since a table has fewer rules than a pattern has bars. The other fills are judged
/// whole.
std::map<int, std::vector<fz_rect>> fillsToSplit(const fz_marked_display_list& list);
constexpr std::size_t kMostPiecesPerPage = 4000;

/// Some producers fill all the rules of a table, or all its shaded rows, as one path. Table detection judges each
/// rectangle of such a fill alone, through a stand-in node that lives as long as this record; the fill itself is one
/// node, which a replay paints whole or not at all.
class RectangleFills {
public:
    /// Returns a stand-in for each rectangle of `fill`, which must outlive this record.
    std::vector<fz_display_node*> split(fz_display_node& fill, const std::vector<fz_rect>& rectangles);

    /// The stand-ins of all fills, in the order in which they were split.
    std::vector<fz_display_node*> pieces() const;

    /// Gives each split fill the mark of a table when every one of its stand-ins has it, and that of graphics
    /// otherwise: a table draws again only its own rules and shading.
    void markFills() const;

private:
    struct Split {
        fz_display_node* fill = nullptr;
        std::vector<std::unique_ptr<fz_display_node>> pieces{};
    };
    std::vector<Split> splits_;
};

}  // namespace lumvex
