#pragma once

#include <cstdint>

#include "base/owning_list.h"
#include "model/frame_info.h"

namespace lumvex {

enum class PaperCode { A4 = 4, Custom = 11 };

/// The size of a page in twips, or in points in a book. Upright A4 by default.
struct CPageSize {
    int width = 11906;
    int height = 16838;
    PaperCode paperCode = PaperCode::A4;
    bool landscape = false;

    void setDefault() { *this = {}; }
};

struct CPageMargins {
    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;

    void clear() { *this = {}; }
};

enum class PageKind { Master = 0, Layout = 1 };

/// The part that a page plays among the templates of a presentation. Ordinary pages keep the defaults.
struct PageTemplateInfo {
    PageKind kind = PageKind::Layout;
    int masterNumber = 1;  ///< the `number` of a layout's master
    int number = 1;        ///< its place among the document's templates, from 1
    uint32_t id = 0;
    int orderKey = -1;
    int layoutCode = -1;
    bool showMasterShapes = false;
};

/// Numbers the frames of one document 1, 2, 3 and so on.
class FrameIdCounter {
public:
    int nextFrameId() { return ++last_; }

private:
    int last_ = 0;
};

/// Every page starts with these two frames. Each further one is a text box.
constexpr int kPictureFrame = 0;  ///< the pictures, the background first
constexpr int kTextFrame = 1;     ///< flowing text and tables, from top to bottom
constexpr int kFixedFrameCount = 2;

/// A page of a document, with its frames. Lengths are twips.
class CPageInfo {
public:
    /// `frameIds` must outlive the page.
    explicit CPageInfo(FrameIdCounter& frameIds) : frameIds_(frameIds) {}

    PageTemplateInfo templateInfo;

    /// Replaces all frames by `count` empty ones with new ids.
    void resetFrames(int count);
    /// Appends `count` empty frames and returns the index of the last one; -1 when asked for none.
    int addFrames(int count);

    const OwningList<CFrameInfo>& getFrameList() const { return frames_; }
    int getFrameCount() const { return frames_.size(); }
    /// Null when there is no such frame.
    CFrameInfo* frameAt(int index) { return frames_.getAt(index); }
    const CFrameInfo* frameAt(int index) const { return frames_.getAt(index); }
    /// True for the frame at `kTextFrame`, and for any frame when the page has just one.
    bool isTextFrame(const CFrameInfo& frame) const;

    CPageSize& pageSize() { return size_; }
    int getWidth() const { return size_.width; }
    int getHeight() const { return size_.height; }

    CPageMargins& margins() { return margins_; }
    int getTopMargin() const { return margins_.top; }
    int getBottomMargin() const { return margins_.bottom; }
    int getLeftMargin() const { return margins_.left; }
    int getRightMargin() const { return margins_.right; }

private:
    FrameIdCounter& frameIds_;
    OwningList<CFrameInfo> frames_;
    CPageSize size_;
    CPageMargins margins_;
};

}  // namespace lumvex
