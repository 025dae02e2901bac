#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "pptx/level_style.h"

namespace lumvex::pptx {

/// What a placeholder says until it is filled.
enum class Prompt { None, Title, Subtitle, OneLevel, FiveLevels, Date, SlideNumber };

struct PlaceholderBox {
    Emu x = 0;
    Emu y = 0;
    Emu cx = 0;
    Emu cy = 0;
};

/// The levels of a placeholder's list style: one, or all nine.
struct ListStyle {
    LevelStyle everyLevel{};
    bool nineLevels = false;
    bool steppedMargin = false;  ///< each level starts further in
    std::array<int, 4> sizes{};  ///< of the levels 1 to 3 and of all deeper ones, where they differ
};

/// A placeholder of the master or a layout. What is not set is inherited.
struct Placeholder {
    std::string_view name{};
    const char* type = nullptr;
    const char* size = nullptr;
    bool vertical = false;
    std::optional<int> index{};
    std::optional<PlaceholderBox> box{};
    const char* anchor = nullptr;
    bool shrinksText = false;
    const ListStyle* listStyle = nullptr;
    Prompt prompt = Prompt::None;
    const char* fieldId = nullptr;  ///< of a date or a slide number
};

/// Where a placeholder lives. The master spells out what the layouts inherit.
enum class PlaceholderHost { Master, Layout, LayoutWithoutListStyles };

/// Appends the placeholder as the shape at `number`, from 1, of a shape tree.
void writePlaceholderShape(COgXmlElement& tree, int number, const Placeholder& placeholder, PlaceholderHost host);

}  // namespace lumvex::pptx
