#pragma once

#include <memory>
#include <vector>

#include "pdf/display_list.h"

namespace lumvex {

/// The rectangles of a fill path that draws nothing else, each an axis-parallel box in the list's space. Empty for
/// every other path, and for one in which a rectangle lies within another, since the inner one may be a hole.
std::vector<fz_rect> rectanglesOf(const fz_display_node& fill);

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
