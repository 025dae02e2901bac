#pragma once

#include <vector>

#include "base/geometry.h"
#include "model/line_info.h"

namespace lumvex {

/// What was last put into a frame. The frame of a page's text holds both paragraphs and tables, whichever it says.
enum class CFrameKind { Unused = 0, Pictures = 1, FlowText = 3, TextBox = 4, Table = 5 };

/// A part of a page, with its items in order.
class CFrameInfo {
public:
    /// In twips. Only flowing text and text boxes have one.
    BRect box{0, 0, 0, 0};

    void setId(int id) { id_ = id; }
    /// Unique within the document; -1 for none.
    int getId() const { return id_; }

    void setType(CFrameKind kind) { kind_ = kind; }
    CFrameKind getType() const { return kind_; }

    /// Appends an item. References to the earlier ones do not survive this.
    void addLine(CLineInfo item) { items_.push_back(std::move(item)); }
    const std::vector<CLineInfo>& getLines() const { return items_; }
    bool isFirstItem(const CLineInfo& item) const { return !items_.empty() && &item == &items_.front(); }
    bool isLastItem(const CLineInfo& item) const { return !items_.empty() && &item == &items_.back(); }

private:
    int id_ = -1;
    CFrameKind kind_ = CFrameKind::Unused;
    std::vector<CLineInfo> items_;
};

}  // namespace lumvex
