#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "base/geometry.h"
#include "image/oox_image.h"
#include "model/table_model.h"

namespace lumvex {

struct TextRun {
    int attrIndex = 0;  ///< in the document's text attributes
    QString text{};
};

/// An item of a frame: a table when it holds one, a picture when it holds an image, and otherwise a paragraph.
class CLineInfo {
public:
    /// Whether a picture lies behind the text of its page.
    bool behindText = true;

    void setParaAttIndex(int index) { paraAttIndex_ = index; }
    /// The index in the document's paragraph attributes; -1 for a table.
    int getParaAttIndex() const { return paraAttIndex_; }

    void addRun(int attrIndex, QString text) { runs_.push_back({attrIndex, std::move(text)}); }
    /// Adds the text to the last run when that has the same style, else as a run of its own.
    void extendRun(int attrIndex, const QString& text) {
        if (!runs_.empty() && runs_.back().attrIndex == attrIndex)
            runs_.back().text += text;
        else
            addRun(attrIndex, text);
    }
    const std::vector<TextRun>& getRuns() const { return runs_; }
    int getRunCount() const { return static_cast<int>(runs_.size()); }
    /// 0 when there is no such run.
    int getRunAttr(int run) const { return hasRun(run) ? runs_[run].attrIndex : 0; }
    /// Empty when there is no such run.
    QString getRunText(int run) const { return hasRun(run) ? runs_[run].text : QString(); }

    void setRect(const BRect& rect) { rect_ = rect; }
    /// A picture's place on its page, in twips. Unset for other items.
    const BRect& getRect() const { return rect_; }
    int getWidth() const { return rect_.width(); }
    int getHeight() const { return rect_.height(); }

    void setImage(std::unique_ptr<COOXImage> image) { image_ = std::move(image); }
    const COOXImage* getImage() const { return image_.get(); }

    void setTable(std::unique_ptr<CTableModel> table) { table_ = std::move(table); }
    const CTableModel* getTable() const { return table_.get(); }

private:
    bool hasRun(int run) const { return run >= 0 && run < getRunCount(); }

    int paraAttIndex_ = 0;
    std::vector<TextRun> runs_;
    BRect rect_;
    std::unique_ptr<COOXImage> image_;
    std::unique_ptr<CTableModel> table_;
};

}  // namespace lumvex
