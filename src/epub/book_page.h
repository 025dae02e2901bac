#pragma once

#include <QString>
#include <memory>
#include <utility>
#include <vector>

#include "base/geometry.h"
#include "base/owning_list.h"
#include "model/cell_matrix.h"
#include "model/cell_pools.h"
#include "model/page_info.h"

// A page of a book and what it holds. Lengths are points.

namespace lumvex {

/// A table: cells together with pools of their own.
class CEpubTableInfo : public CellMatrix, public CellPools {
public:
    void setLeft(float left) { left_ = left; }
    /// The distance of the table from the page's left edge.
    float getLeft() const { return left_; }
    void setHeight(float height) { height_ = height; }
    /// What the table takes of its page's height, which the text below it counts on; 0 when unknown.
    float getHeight() const { return height_; }

private:
    float left_ = 0;
    float height_ = 0;
};

struct BookRun {
    int attrIndex = 0;  ///< in the book's text attributes
    float gap = 0;      ///< the space before it
    QString text{};
    float width = 0;      ///< what the text takes on its page, so that what follows starts where it did
    float baseline = 0;   ///< how far its baseline lies below the top of its paragraph
    bool spaced = false;  ///< the gap parts two words: the reader shows it as a space of the gap's width
    /// A word ends before it though nothing shows between them, as before an index set beside its base.
    bool wordEnds = false;
};

/// An item of a frame: a picture in a frame of pictures, a table when it holds one, and otherwise a paragraph. A
/// paragraph without runs is nothing but its height.
class CEpubLineInfo {
public:
    /// Whether a picture lies behind the text of its page.
    bool behindText = true;

    void setParaAttIndex(int index) { paraAttIndex_ = index; }
    /// The index in the book's paragraph attributes; -1 for a table.
    int getParaAttIndex() const { return paraAttIndex_; }

    void addRun(int attrIndex, float gap, QString text, float width = 0, float baseline = 0, bool spaced = false,
                bool wordEnds = false) {
        runs_.push_back({attrIndex, gap, std::move(text), width, baseline, spaced, wordEnds});
    }
    const std::vector<BookRun>& getRuns() const { return runs_; }
    int getRunCount() const { return static_cast<int>(runs_.size()); }
    /// These give an empty text or 0 when there is no such run.
    QString getRunText(int run) const { return runAt(run).text; }
    int getRunAttr(int run) const { return runAt(run).attrIndex; }
    float getRunGap(int run) const { return runAt(run).gap; }

    void setRect(const BRect& rect) { rect_ = rect; }
    /// A picture's place on its page. Unset for other items.
    const BRect& getRect() const { return rect_; }

    void setImagePath(const QString& path) { imagePath_ = path; }
    const QString& getImagePath() const { return imagePath_; }
    void setImageName(const QString& name) { imageName_ = name; }
    /// The picture's file name inside the book.
    const QString& getImageName() const { return imageName_; }

    void setTable(std::unique_ptr<CEpubTableInfo> table) { table_ = std::move(table); }
    const CEpubTableInfo* getTable() const { return table_.get(); }

private:
    BookRun runAt(int run) const { return run >= 0 && run < getRunCount() ? runs_[run] : BookRun(); }

    int paraAttIndex_ = 0;
    std::vector<BookRun> runs_;
    BRect rect_;
    QString imagePath_;
    QString imageName_;
    std::unique_ptr<CEpubTableInfo> table_;
};

/// A part of a page, with its items in order.
class CEpubFrameInfo {
public:
    /// Only flowing text and text boxes have one.
    BRect box;

    void setId(int id) { id_ = id; }
    /// Unique within the book.
    int getId() const { return id_; }

    void setType(CFrameKind kind) { kind_ = kind; }
    CFrameKind getType() const { return kind_; }

    void addLine(CEpubLineInfo item) { items_.push_back(std::move(item)); }
    const std::vector<CEpubLineInfo>& getLines() const { return items_; }

private:
    int id_ = -1;
    CFrameKind kind_ = CFrameKind::Unused;
    std::vector<CEpubLineInfo> items_;
};

/// A page has no frames until it is started; then it has those at `kPictureFrame` and `kTextFrame`, and its text boxes.
class CEpubPageInfo {
public:
    /// `frameIds` must outlive the page.
    CEpubPageInfo(FrameIdCounter& frameIds, bool isCover) : frameIds_(frameIds), isCover_(isCover) {}

    CPageSize size;
    CPageMargins margins;

    bool isCover() const { return isCover_; }
    int getWidth() const { return size.width; }
    int getHeight() const { return size.height; }

    /// Replaces all frames by `count` empty ones with new ids.
    void resetFrames(int count);
    /// Appends `count` empty frames and returns the index of the last one; -1 when asked for none.
    int addFrames(int count);

    const OwningList<CEpubFrameInfo>& getFrames() const { return frames_; }
    /// Null when there is no such frame.
    CEpubFrameInfo* getFrame(int index) { return frames_.getAt(index); }

private:
    FrameIdCounter& frameIds_;
    bool isCover_;
    OwningList<CEpubFrameInfo> frames_;
};

}  // namespace lumvex
