#pragma once

#include "pptx/pptx_writer.h"
#include "support/document_fixture.h"

namespace lumvex::test {

/// A presentation whose slides are the size of its A4 pages.
class PptxFixture : public DocumentFixture<CPptxWriter> {
protected:
    static constexpr BRect kWholePage{0, 0, 11906, 16838};

    PptxFixture() { writer.growSlideSize({kWholePage.right * 635, kWholePage.bottom * 635}); }

    Xml saveFirstSlide() { return save().xml("ppt/slides/slide1.xml"); }
};

}  // namespace lumvex::test
