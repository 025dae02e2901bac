/*
 * Checks how the images and drawings of a page are gathered into regions, how the regions are
 * drawn and saved, and how frames take over text lines. Small pages are built in code, then
 * extracted whole or recorded as a display list, from which regions are collected first and drawn
 * second. Results are judged by boxes, by pixels of the saved files and by the ink left on the
 * page. Grouping is also compared with a slow model on random lists, and cost is measured in
 * counted steps, not time.
 */
#include <QImage>
#include <cmath>
#include <random>

#include <gmock/gmock.h>

#include "base/job_state.h"
#include "extracted_page.h"
#include "layout/rect_buckets.h"
#include "pdf/replay.h"
#include "service/image_regions.h"
#include "service/region_images.h"

namespace lumvex::test {
namespace {

using testing::ElementsAre;
using enum RegionKind;

const ExtractOptions kWithRegions = {.dpi = 72, .collectRegions = true, .regionFiles = {.format = "png"}};
// Flips the y axis of a page 200 points high, so that drawings can be given from the top: y = 10
// lands at 200 - 10 = 190 in PDF space.
const std::string kFromTopLeft = "1 0 0 -1 0 200 cm ";

std::string blueImage(int x, int y, int width, int height) {
    return QString("q %1 0 0 %2 %3 %4 cm BI /W 1 /H 1 /BPC 8 /CS /RGB /F /AHx ID 0000FF> EI Q ")
        .arg(width)
        .arg(height)
        .arg(x)
        .arg(y)
        .toStdString();
}

/// The colour of a region's picture at a point of the page.
uint32_t colorOf(const ImageRegion& region, int x, int y) {
    // The box is in points and the file has 150 pixels to the inch, so an offset of 36 points is
    // pixel 75. The mask drops the alpha byte.
    const QPointF offset(x - region.box.x0, y - region.box.y0);
    return QImage(region.imagePath).pixel((offset * 150 / 72).toPoint()) & 0xFFFFFF;
}

TEST(ImageRegions, GatherWhatTouchesAndLeaveTheRestToTheBackground) {
    // At 72 dpi a pixel is a point, so boxes can be read straight from the drawings. A gap of one
    // point keeps two squares apart, while a strip from 30 to 50 joins the squares on both sides
    // of it. An outline one point wide reaches half a point out, from 9.5 to 60.5, which rounds
    // outward to 9 and 61. Clips and the page edge cut a region down.
    const struct {
        const char* what;
        std::string drawing;
        std::vector<std::pair<RegionKind, PixelBox>> regions;
        // What stays on the page, empty unless a case gives it. The tiny bar is only 4 points
        // wide, and 300 x 140 is 70% of the 300 x 200 page, above the two-thirds limit for a
        // drawing.
        QRect background{};
    } cases[] = {
        {"apart",
         fillRect(10, 10, 20, 20) + fillRect(31, 10, 20, 20),
         {{Graphics, {10, 10, 30, 30}}, {Graphics, {31, 10, 51, 30}}}},
        {"bridged later",
         fillRect(10, 10, 20, 20) + fillRect(50, 10, 20, 20) + fillRect(30, 15, 20, 9),
         {{Graphics, {10, 10, 70, 30}}}},
        {"an image and a drawing", blueImage(10, 10, 20, 20) + fillRect(25, 25, 20, 20), {{Image, {10, 10, 45, 45}}}},
        {"a scan", blueImage(0, 0, 300, 200), {{Image, {0, 0, 300, 200}}}},
        {"an outlined box", "1 j 10 10 50 20 re B", {{Frame, {9, 9, 61, 31}}}},
        {"tiny", fillRect(10, 10, 4, 50), {}, {10, 10, 4, 50}},
        {"most of the page", fillRect(0, 0, 300, 140), {}, {0, 0, 300, 140}},
        {"cropped", "10 10 20 20 re W n " + blueImage(0, 0, 90, 90), {{Image, {10, 10, 30, 30}}}},
        {"clipped away", "10 10 20 20 re W n " + fillRect(50, 50, 20, 20), {}},
        {"far too large", blueImage(100, 100, 900000, 900000), {{Image, {100, 100, 300, 200}}}},
    };
    for (const auto& c : cases) {
        ExtractedPage page(kFromTopLeft + c.drawing, kWithRegions);
        std::vector<std::pair<RegionKind, PixelBox>> regions;
        for (const ImageRegion& region : page.data.regions)
            regions.emplace_back(region.kind, region.pixelBox);
        EXPECT_EQ(regions, c.regions) << c.what;
        EXPECT_EQ(page.backgroundInk(), c.background) << c.what;
    }
}

fz_display_node nodeOver(NodeCommand command, const fz_rect& box, int seq) {
    return {.cmd = command, .seq = seq, .rect = box, .visibleRect = box};
}

struct Group {
    fz_rect box{};
    RegionKind kind = Graphics;
    std::vector<int> nodes{};

    // NaN is unequal even to itself, so two sides that are both NaN have to be counted as equal
    // here.
    bool operator==(const Group& other) const {
        const auto same = [](float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); };
        return same(box.x0, other.box.x0) && same(box.y0, other.box.y0) && same(box.x1, other.box.x1) &&
               same(box.y1, other.box.y1) && kind == other.kind && nodes == other.nodes;
    }
    friend void PrintTo(const Group& group, std::ostream* out) {
        *out << "{" << group.box.x0 << " " << group.box.y0 << " " << group.box.x1 << " " << group.box.y1 << ", "
             << testing::PrintToString(group.nodes) << "}";
    }
};

/// The groups as the plain rule makes them, trying every pair: a drawing joins the first group that it touches, then
/// each group from the last on joins the nearest earlier one that it touches, until none touches another.
std::vector<Group> groupPairByPair(const fz_marked_display_list& list, const fz_rect& page) {
    // Edges count, so a box that ends at 30 touches one that starts there. A NaN side makes a
    // comparison false, so such a box touches nothing.
    const auto touch = [](const fz_rect& a, const fz_rect& b) {
        return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
    };
    const auto area = [](const fz_rect& box) { return (double{box.x1} - box.x0) * (double{box.y1} - box.y0); };
    std::vector<Group> groups;
    for (const fz_display_node& node : list.nodes) {
        const fz_rect& box = node.visibleRect;
        // An image starts its own group whatever its size or box, and can join an earlier one only
        // in the merging below. A drawing with an invalid box, or with two thirds of the page area
        // or more, enters no group.
        if (node.cmd == NodeCommand::FillImage) {
            groups.push_back({box, Image, {node.seq}});
        } else if (fz_is_valid_rect(box) && area(box) < 2.0 / 3 * area(page)) {
            const auto found = std::ranges::find_if(groups, [&](const Group& group) { return touch(group.box, box); });
            Group& group = found != groups.end() ? *found : groups.emplace_back(Group{box, Graphics, {}});
            // The box grows at once, so a later drawing is tried against the union and may join
            // through space that no member covers.
            group.box = fz_union_rect(group.box, box);
            group.nodes.push_back(node.seq);
        }
    }
    for (bool merged = true; merged;) {
        merged = false;
        // Runs from the last index down to 1, as group 0 has none before it, and does nothing for
        // an empty list. The inner loop counts down from later - 1, which finds the nearest group
        // first.
        for (size_t later = groups.size(); later-- > 1;) {
            for (size_t earlier = later; earlier-- > 0;) {
                if (!touch(groups[earlier].box, groups[later].box))
                    continue;
                // The earlier group keeps its place and its kind, so a Graphics group that takes
                // in a later image stays Graphics.
                groups[earlier].box = fz_union_rect(groups[earlier].box, groups[later].box);
                groups[earlier].nodes.insert(groups[earlier].nodes.end(), groups[later].nodes.begin(),
                                             groups[later].nodes.end());
                std::ranges::sort(groups[earlier].nodes);
                // Erasing shifts only groups that this pass has already tried, so the indices
                // still to come remain right.
                groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(later));
                merged = true;
                break;
            }
        }
    }
    // Both sides must be longer than 5, so exactly 5 is dropped. The negated test also drops a box
    // with a NaN side, which a plain <= 5 would keep. It comes after merging, so small marks can
    // still add up to a region.
    std::erase_if(groups, [](const Group& group) {
        return !(group.box.x1 - group.box.x0 > 5 && group.box.y1 - group.box.y0 > 5);
    });
    return groups;
}

TEST(ImageRegions, GroupAsThePlainRuleDoesOnMixedPages) {
    const fz_rect page = {0, 0, 200, 200};
    std::mt19937 random(20);
    const auto uniform = [&](float from, float to) { return std::uniform_real_distribution<float>(from, to)(random); };
    for (int trial = 0; trial < 300; ++trial) {
        fz_marked_display_list list;
        const int count = 10 + trial % 140;
        const float reach = trial % 3 == 0 ? 40 : 15;
        for (int seq = 0; seq < count; ++seq) {
            const float x = uniform(-20, 220);
            const float y = uniform(-20, 220);
            // Below 25 the node is a vertical line, up to 34 a long flat strip, up to 37 a box
            // over 75% of the page and up to 79 a plain box. From 80 on it is an image: 91 has a
            // NaN side, 92 to 94 are inside out and 95 to 99 are empty.
            const int what = static_cast<int>(random() % 100);
            fz_rect box = {x, y, x + uniform(0, reach), y + uniform(0, reach)};
            if (what < 25)
                box.x1 = box.x0;  // a line that fills nothing, and which a union passes over
            else if (what < 35)
                box.y1 = box.y0 + (what % 2) * uniform(0, 1), box.x1 = x + uniform(30, 150);
            else if (what < 38)
                box = {0, 0, 200, 150};  // mostly background
            const bool image = what >= 80;
            if (what >= 95)
                box = fz_empty_rect;  // clipped away
            else if (what >= 92)
                box = {x, y, x - 5, y - 5};
            else if (what == 91)
                box = {x, NAN, x + 5, y + 5};
            list.nodes.push_back(nodeOver(image ? NodeCommand::FillImage : NodeCommand::FillPath, box, seq));
        }
        const std::vector<Group> expected = groupPairByPair(list, page);
        std::vector<Group> found;
        // Groups are compared in order as well as in content, so the regions must come out in the
        // same sequence as those of the plain rule.
        for (const ImageRegion& region : collectImageRegions(list, {.page = page, .hasText = true})) {
            found.push_back({{region.box.x0, region.box.y0, region.box.x1, region.box.y1},
                             region.kind,
                             {region.nodes.begin(), region.nodes.end()}});
        }
        ASSERT_EQ(found, expected) << "trial " << trial;
    }
}

TEST(ImageRegions, ThatLieApartCostAboutAsManyStepsAsThereAreDrawings) {
    // Pages of small separate marks, like a map: 100,000 of them cost about four times what 25,000 do.
    const auto listOfRows = [](int rows) {
        fz_marked_display_list list;
        for (int y = 0; y < rows; ++y) {
            for (int x = 0; x < 400; ++x) {
                const float left = 2.0f * x;
                const float top = 2.0f * y;
                list.nodes.push_back(nodeOver(NodeCommand::FillPath, {left, top, left + 1, top + 1},
                                              static_cast<int>(list.nodes.size())));
            }
        }
        return list;
    };
    const auto grouping = [](fz_marked_display_list& list, int rows) {
        return [&list, rows] {
            const fz_rect page = {0, 0, 800, 2.0f * rows};
            const QList<ImageRegion> regions = collectImageRegions(list, {.page = page, .hasText = true});
            EXPECT_TRUE(regions.isEmpty()) << "each mark is too small to be a picture";
            EXPECT_TRUE(std::ranges::all_of(
                list.nodes, [](const fz_display_node& node) { return node.mark == CNodeUse::Background; }));
        };
    };
    const auto stepsOf = [&](int rows) {
        fz_marked_display_list list = listOfRows(rows);
        const std::size_t before = siftStepsForTest();
        grouping(list, rows)();
        return siftStepsForTest() - before;
    };
    const std::size_t small = stepsOf(62);
    EXPECT_GT(small, 0);
    // 62 rows make 24,800 marks and 250 rows make 100,000. Steps in proportion to the marks stay
    // below the factor of 5, while trying every pair would cost about 16 times as much.
    EXPECT_LT(stepsOf(250), small * 5);
}

TEST(ImageRegions, ThatLieApartAreDrawnInAboutAsManyStepsAsThereAreDrawings) {
    // A clipped page of small separate pictures, each in its own clip or under its own soft mask, whose box the
    // interpreter leaves open: each picture walks the nodes that can paint into it and what lies around them, not the
    // whole page, so four times as many pictures cost about four times the steps.
    struct Case {
        const char* what;
        std::string wrap;
    };
    const Case cases[] = {{"clip", "0 0 10 10 re W n "}, {"soft mask", "/Veil gs "}};
    for (const Case& c : cases) {
        const auto stepsOf = [&](int side) {
            std::string content = kFromTopLeft + "q 0 0 " + std::to_string(12 * side) + " 200 re W n ";
            for (int row = 0; row < side; ++row) {
                for (int column = 0; column < side; ++column) {
                    const std::string at = std::to_string(12 * column) + ' ' + std::to_string(12 * row);
                    // The clip or mask is set after cm, so it lands on this picture's own cell.
                    // Cells are 12 points apart and pictures 8 wide, and the gaps of 4 keep them
                    // separate regions.
                    content += "q 1 0 0 1 " + at + " cm " + c.wrap + blueImage(0, 0, 8, 8) + "Q ";
                }
            }
            PdfBuilder builder;
            // White over the whole mask box, so the luminosity mask lets the 8 x 8 picture through
            // unchanged.
            const std::string veil =
                builder.addStream("/Type/XObject/Subtype/Form/BBox[0 0 10 10]/Group<</S/Transparency/CS/DeviceRGB>>",
                                  "1 g 0 0 10 10 re f");
            builder.addPage({.content = content + "Q",
                             .width = 12.0 * side,
                             .resources = "/ExtGState<</Veil<</SMask<</S/Luminosity/G " + veil + ">>>>>>"});
            const OpenPdf pdf(builder);
            fz_marked_display_list list = recordPage(pdf.page());
            QList<ImageRegion> regions = collectImageRegions(list, {.page = boundPage(pdf.page()), .imagesOnly = true});
            EXPECT_EQ(regions.size(), side * side) << c.what;
            const RegionFiles files = {.folder = pdf.folder.path(), .format = "png"};
            const std::size_t before = replayStepsForTest();
            extractImageInPage(pdf.context.get(), list, regions, 72, 1, files, RegionLook::AsOnPage);
            const PointBox& last = regions.back().box;
            // A middle pixel of the last picture must be blue, so a low step count cannot come
            // from leaving out the drawing.
            EXPECT_EQ(colorOf(regions.back(), (last.x0 + last.x1) / 2, (last.y0 + last.y1) / 2), 0x0000FF) << c.what;
            return replayStepsForTest() - before;
        };
        const std::size_t small = stepsOf(8);
        EXPECT_GT(small, 0) << c.what;
        // Sides of 8 and 16 make 64 and 256 pictures, four times as many. Walking the whole page
        // for each picture would cost about 16 times the steps.
        EXPECT_LT(stepsOf(16), small * 5) << c.what;
    }
}

TEST(ImageRegions, AreSavedAt150DpiUnderNumberedNames) {
    ExtractedPage page(kFromTopLeft + blueImage(12, 12, 72, 36) + fillRect(120, 12, 8, 50),
                       {.collectRegions = true, .keepRegionMarks = false});
    EXPECT_THAT(page.pdf.folder.files(), ElementsAre("bg00100002.jpg", "bg00100003.jpg", "input.pdf"));
    const ImageRegion& image = page.data.regions.at(0);
    // The box is in page pixels: 12 points become 50, which is 300 dpi. The file has its own
    // resolution, where 72 x 36 points at 150 dpi are 150 x 75 pixels.
    EXPECT_EQ(image.pixelBox, (PixelBox{50, 50, 350, 200}));
    EXPECT_EQ(QImage(image.imagePath).size(), QSize(150, 75));
    EXPECT_TRUE(image.isPicture);
    EXPECT_FALSE(page.data.regions.at(1).isPicture);
    EXPECT_EQ(colorAt(page.canvas.pixmap(), 100, 100), 0x0000FF) << "the marks were not kept";
}

TEST(ImageRegions, LookAsTheyDoOnThePage) {
    const std::string stencil = "q 0 g 10 0 0 10 20 20 cm BI /W 1 /H 1 /IM true /F /AHx ID 00> EI Q ";
    // The red fill covers the page and so stays background. The clip is a triangle whose slanted
    // side runs along x + y = 100, so (50, 20) lies inside and (80, 80) outside. The black stencil
    // spans 20 to 30 both ways and covers (25, 25).
    ExtractedPage page(kFromTopLeft + "1 0 0 rg " + fillRect(0, 0, 300, 200) + "q 10 10 m 90 10 l 10 90 l W n " +
                           blueImage(0, 0, 100, 100) + "Q " + stencil + showText(200, 100, "x"),
                       {.dpi = 72, .detectTables = true, .collectRegions = true, .regionFiles = {.format = "png"}});
    ASSERT_EQ(page.data.regions.size(), 1);
    EXPECT_EQ(colorOf(page.data.regions[0], 50, 20), 0x0000FF);
    EXPECT_EQ(colorOf(page.data.regions[0], 80, 80), 0xFF0000) << "outside the clip the page shows";
    EXPECT_EQ(colorOf(page.data.regions[0], 25, 25), 0x000000) << "what lies on the image is not covered";
    EXPECT_EQ(colorAt(page.canvas.pixmap(), 50, 20), 0xFF0000) << "the page keeps its colour";
}

TEST(ImageRegions, ShowTheTableShadingThatTheyCover) {
    const std::string cell = "1 0 0 rg " + fillRect(100, 50, 100, 30) + "0 G 100 50 100 30 re S ";
    const std::string translucent = "/Half gs 0 0 1 rg " + fillRect(150, 60, 100, 30);
    PdfBuilder builder;
    builder.addPage({.content = kFromTopLeft + cell + translucent + showText(10, 10, "x"),
                     .resources = "/ExtGState<</Half<</ca 0.5>>>>"});
    ExtractedPage page(builder,
                       {.dpi = 72, .detectTables = true, .collectRegions = true, .regionFiles = {.format = "png"}});

    ASSERT_EQ(page.data.cells.size(), 1);
    ASSERT_EQ(page.data.regions.size(), 1);
    const auto near = [](uint32_t color, uint32_t expected) {
        return std::abs(qRed(color) - qRed(expected)) <= 2 && std::abs(qGreen(color) - qGreen(expected)) <= 2 &&
               std::abs(qBlue(color) - qBlue(expected)) <= 2;
    };
    // Half blue over red gives 800080 at (175, 70), inside the cell that ends at x = 200. At (225,
    // 85) the same blue lies on white and gives 8080FF.
    EXPECT_PRED2(near, colorOf(page.data.regions[0], 175, 70), 0x800080) << "over the red cell";
    EXPECT_PRED2(near, colorOf(page.data.regions[0], 225, 85), 0x8080FF) << "beside it";
}

TEST(ImageRegions, DrawAnImageThroughItsMaskAndTakeNoDefinitions) {
    PdfBuilder builder;
    const std::string image =
        "/Subtype/Image/Width 2/Height 1/BitsPerComponent 8/ColorSpace/DeviceGray/Filter/ASCIIHexDecode";
    // Both image samples are black, and the mask is 00 on the left and FF on the right, so the
    // left half shows white paper and the right half black.
    const std::string masked = builder.addStream(image + "/SMask " + builder.addStream(image, "00FF>"), "0000>");
    // The tile holds an image too, but only as part of a pattern. It must not become a second
    // region, and the area it fills counts as background ink.
    const std::string tile =
        builder.addStream("/PatternType 1/PaintType 1/TilingType 1/BBox[0 0 20 20]/XStep 20/YStep 20/Resources<<>>",
                          blueImage(0, 0, 20, 20));
    builder.addPage({.content = "/Pattern cs /Tile scn 200 0 100 100 re f 100 0 0 50 0 150 cm /Masked Do",
                     .resources = "/XObject<</Masked " + masked + ">>/Pattern<</Tile " + tile + ">>"});

    for (const ExtractMode mode : {ExtractMode::Text, ExtractMode::Images}) {
        ExtractOptions options = kWithRegions;
        options.mode = mode;
        ExtractedPage page(builder, options);
        ASSERT_EQ(page.data.regions.size(), 1);
        EXPECT_EQ(colorOf(page.data.regions[0], 5, 25), 0xFFFFFF);
        EXPECT_EQ(colorOf(page.data.regions[0], 95, 25), 0x000000);
        EXPECT_EQ(page.backgroundInk(), QRect(200, 100, 100, 100));
    }
}

TEST(ImageRegions, OfACancelledJobStopWithinTheirDrawing) {
    const OpenPdf pdf(PdfPage{kFromTopLeft + blueImage(10, 10, 20, 20) + blueImage(200, 100, 20, 20)});
    fz_marked_display_list list = recordPage(pdf.page());
    QList<ImageRegion> regions = collectImageRegions(list, {.page = boundPage(pdf.page()), .imagesOnly = true});
    ASSERT_EQ(regions.size(), 2);
    const RegionFiles files = {.folder = pdf.folder.path(), .format = "png"};

    // The request comes as the first region is begun. That one is saved with what it shows then, and the next stops the
    // page.
    cancelAfterReadsForTest(1);
    EXPECT_THROW(extractImageInPage(pdf.context.get(), list, regions, 72, 1, files, RegionLook::Alone), PdfError);
    // The request is not tied to this list or its regions, so it is cleared before it can stop
    // later work.
    setCancelled(false);
    const PointBox& first = regions[0].box;
    EXPECT_EQ(colorOf(regions[0], (first.x0 + first.x1) / 2, (first.y0 + first.y1) / 2), 0xFFFFFF);
}

TEST(ImageRegions, ThatAreFramesTakeTheLinesInside) {
    QList<TextLine> lines{lineOf("first", {110, 110, 150, 120}), lineOf("astride", {190, 110, 250, 120}),
                          lineOf("last", {110, 130, 150, 140}), lineOf("on a picture", {10, 10, 50, 20})};
    QList<ImageRegion> regions{{.kind = Frame, .pixelBox = {100, 100, 200, 200}},
                               {.kind = Frame, .pixelBox = {300, 100, 400, 200}},
                               {.kind = Image, .pixelBox = {0, 0, 90, 90}}};
    // Only lines wholly inside a Frame move: "astride" crosses the right edge at 200, and an Image
    // takes none. Moved lines are placed relative to the frame, so 110 becomes 10, and the later
    // line comes first. A Frame that gets no line turns into Graphics.
    moveLinesIntoRegions(lines, regions);
    EXPECT_THAT(textsOf(lines), ElementsAre("astride", "on a picture"));
    EXPECT_THAT(boxesOf(regions[0].lines), ElementsAre(PixelBox{10, 30, 50, 40}, PixelBox{10, 10, 50, 20}));
    EXPECT_EQ(regions[0].kind, Frame);
    EXPECT_EQ(regions[1].kind, Graphics);
}

}  // namespace
}  // namespace lumvex::test
