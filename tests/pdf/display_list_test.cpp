/*
 * Records pages of hand-written content as lists of nodes, then checks the nodes or what a replay
 * of them yields. A replay sends the nodes to a device, leaving out those that are marked, lie
 * outside the scissor or do not suit the mode. The target is either a second list, whose commands
 * can be compared, or a draw device, whose pixels can. Marks are set directly on the recorded
 * nodes between the two steps.
 */
#include <gmock/gmock.h>

#include "base/job_state.h"
#include "pdf/draw_device.h"
#include "pdf/pixmap.h"
#include "pdf/replay.h"
#include "support/open_pdf.h"

namespace lumvex::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using enum NodeCommand;

// Node boxes count y from the top and page content counts it from the bottom, so y becomes 200 - y
// on this page.
constexpr fz_irect kPage = {0, 0, 300, 200};

std::vector<NodeCommand> commandsOf(const fz_marked_display_list& list) {
    std::vector<NodeCommand> commands;
    for (const fz_display_node& node : list.nodes)
        commands.push_back(node.cmd);
    return commands;
}

std::vector<NodeCommand> replayed(const OpenPdf& pdf, const fz_marked_display_list& list, ReplayMode mode,
                                  const fz_irect& scissor = kPage) {
    // Replaying into a second list turns whatever reaches the device into commands that can be
    // compared.
    fz_marked_display_list copy;
    const DeviceHandle device = fz_new_marked_list_device(pdf.context.get(), copy);
    fz_run_marked_display_list(pdf.context.get(), list, *device, fz_identity, scissor, nullptr, mode);
    return commandsOf(copy);
}

/// A page with a soft mask, a tiling pattern, a transparency group, a shading and a clip.
PdfBuilder richPage() {
    PdfBuilder builder;
    const std::string form = "/Subtype/Form/BBox[0 0 300 200]/Group<</S/Transparency/CS/DeviceGray>>";
    // White in a luminosity mask lets the content through, so the masked red area shows inside
    // this square and nowhere else.
    const std::string mask = builder.addStream(form, "1 g " + fillRect(10, 10, 40, 40));
    // The squares overlap. Painted as one group at half opacity, the overlap is no darker than the
    // rest.
    const std::string group = builder.addStream(form, fillRect(200, 10, 40, 40) + fillRect(220, 30, 40, 40));
    const std::string tile =
        builder.addStream("/PatternType 1/PaintType 1/TilingType 1/BBox[0 0 10 10]/XStep 10/YStep 10/Resources<<>>",
                          fillRect(0, 0, 5, 5));
    return builder.addPage(
        {.content = "q /Masked gs 1 0 0 rg 0 0 100 100 re f Q q /Pattern cs /Dots scn 100 100 90 90 re f Q "
                    "q /Faint gs /Group Do Q q 10 150 m 60 150 l 30 190 l W n /Ramp sh Q 5 w 110 20 m 180 80 l S " +
                    showText(200, 150, "text"),
         .resources = "/ExtGState<</Masked<</SMask<</S/Luminosity/G " + mask + ">>>>/Faint<</ca 0.5>>>>" +
                      "/Pattern<</Dots " + tile + ">>/XObject<</Group " + group + ">>" +
                      "/Shading<</Ramp<</ShadingType 2/ColorSpace/DeviceRGB/Coords[0 0 60 0]"
                      "/Function<</FunctionType 2/Domain[0 1]/N 1/C0[0 1 0]/C1[0 0 1]>>>>>>"});
}

TEST(DisplayList, RecordsWhatTheAnalysisReads) {
    const OpenPdf pdf(PdfPage{.content = "q 0 0 25 200 re W n 1 0 0 rg 10 20 30 40 re f Q "
                                         "2 w 0 100 m 50 100 l S 0 0 m 1 1 2 2 3 0 c S"});
    const fz_marked_display_list list = recordPage(pdf.page());
    ASSERT_THAT(commandsOf(list), ElementsAre(ClipPath, FillPath, PopClip, StrokePath, StrokePath));

    const fz_display_node& box = list.nodes[1];
    EXPECT_EQ(box.seq, 1);
    // The rectangle spans y 20 to 60 on the page, which is 140 to 180 from the top.
    EXPECT_THAT(box.rect, FieldsAre(10, 140, 40, 180));
    // The clip ends at x = 25 and cuts the visible box there, while the full box still reaches 40.
    EXPECT_THAT(box.visibleRect, FieldsAre(10, 140, 25, 180));
    EXPECT_EQ(box.rgba, (RgbaColor{1, 0, 0, 1}));
    EXPECT_EQ(countPathElements(box.pathItems()), kRectangleElements);
    EXPECT_THAT(list.nodes[3].rect, FieldsAre(-1, 99, 51, 101));
    EXPECT_EQ(list.nodes[4].pathItems().back().kind, PathItem::Kind::CurveTo);
}

TEST(DisplayList, BoundsASoftMaskByWhatItHolds) {
    // The interpreter opens a soft mask over the whole plane, and a draw device would make a mask of the whole page
    // for each one.
    const OpenPdf pdf(richPage());
    const fz_marked_display_list list = recordPage(pdf.page());
    const auto mask = std::ranges::find(list.nodes, BeginMask, &fz_display_node::cmd);
    ASSERT_NE(mask, list.nodes.end());
    // The drawing that defines a mask lies between BeginMask and EndMask; what the mask is applied
    // to comes after. The sequence number equals the index, so adding 1 gives the first masked
    // node, here the red rectangle.
    const fz_display_node& held = list.nodes[std::ranges::find(list.nodes, EndMask, &fz_display_node::cmd)->seq + 1];
    ASSERT_EQ(held.cmd, FillPath);
    EXPECT_THAT(mask->rect, FieldsAre(held.rect.x0, held.rect.y0, held.rect.x1, held.rect.y1));
}

TEST(DisplayList, PaintsWhatThePageItselfPaintsEvenWhenMasksAndTilesAreMarked) {
    const OpenPdf pdf(richPage());
    fz_context* context = pdf.context.get();
    const PixmapHandle direct = newWhitePixmap(context, kPage);
    runPage(pdf.page(), *fz_new_extended_draw_device(context, *direct), fz_identity);
    // Makes sure that the direct painting shows the mask at work: red inside its square, white
    // beside it though still within the red rectangle. Otherwise two blank pages would pass the
    // comparison below.
    ASSERT_EQ(colorAt(*direct, 30, 170), 0xFF0000);
    ASSERT_EQ(colorAt(*direct, 80, 170), 0xFFFFFF);

    fz_marked_display_list list = recordPage(pdf.page());
    int definingPaths = 0;
    for (fz_display_node& node : list.nodes) {
        // These paths are not page content of their own but shape a mask or a tile: one square for
        // each, hence two. Leaving them out because of a mark would change the look of whatever
        // uses them.
        if (node.inDefinition && node.paintsPath()) {
            node.mark = CNodeUse::Graphics;
            ++definingPaths;
        }
    }
    EXPECT_EQ(definingPaths, 2);

    const PixmapHandle replay = newWhitePixmap(context, kPage);
    fz_run_marked_display_list(context, list, *fz_new_extended_draw_device(context, *replay), fz_identity, kPage,
                               nullptr, ReplayMode::Everything);
    EXPECT_TRUE(std::equal(direct->samples, direct->samples + direct->stride * direct->h, replay->samples));
}

TEST(DisplayList, ReplaysOnlyUnmarkedNodesOfTheModeWithinTheScissor) {
    const OpenPdf pdf(PdfPage{.content = "q 0 0 100 200 re W n " + fillRect(0, 0, 9, 9) + strokeLine(0, 0, 9, 9) +
                                         showText(10, 50, "left") + "Q " + showText(200, 50, "right")});
    fz_marked_display_list list = recordPage(pdf.page());
    // Node 0 is the clip, 1 the filled rectangle, 2 the line and 3 the first text. The marked
    // rectangle is missing from the replays below.
    list.nodes[1].mark = CNodeUse::Table;

    EXPECT_THAT(replayed(pdf, list, ReplayMode::Everything),
                ElementsAre(ClipPath, StrokePath, FillText, PopClip, FillText));
    // Clips are left out as well when only text is wanted.
    EXPECT_THAT(replayed(pdf, list, ReplayMode::TextOnly), ElementsAre(FillText, FillText));
    EXPECT_THAT(replayed(pdf, list, ReplayMode::WithoutText), ElementsAre(ClipPath, StrokePath, PopClip));
    // The scissor starts at x = 150, beyond the clip that ends at 100, so the clip goes together
    // with its content.
    EXPECT_THAT(replayed(pdf, list, ReplayMode::Everything, {150, 0, 300, 200}), ElementsAre(FillText));

    // With the line marked too, the clip holds nothing but text, which this mode skips.
    list.nodes[2].mark = CNodeUse::Graphics;
    EXPECT_THAT(replayed(pdf, list, ReplayMode::WithoutText), ElementsAre()) << "an empty clip is left out";
}

TEST(DisplayList, GivesUpWhenTheJobIsCancelled) {
    const OpenPdf pdf(PdfPage{.content = fillRect(0, 0, 9, 9)});
    const fz_marked_display_list recorded = recordPage(pdf.page());
    const PixmapHandle replay = newWhitePixmap(pdf.context.get(), kPage);
    // Cancelling stops both steps, but in different ways: recording throws, while a replay returns
    // without having painted.
    setCancelled(true);
    EXPECT_THROW(recordPage(pdf.page()), PdfError);
    fz_run_marked_display_list(pdf.context.get(), recorded, *fz_new_extended_draw_device(pdf.context.get(), *replay),
                               fz_identity, kPage, nullptr, ReplayMode::Everything);
    EXPECT_TRUE(inkOf(*replay).isEmpty()) << "nor does a replay go on";
    // No fixture resets the job state here, so a flag left set would stop the tests that follow.
    setCancelled(false);
    EXPECT_THAT(commandsOf(recordPage(pdf.page())), ElementsAre(FillPath));
}

TEST(DisplayList, KeepsADamagedPageAsFarAsItGoes) {
    const OpenPdf pdf(PdfPage{.content = showText(10, 50, "kept") + "q 0 0 99 99 re W n " + fillRect(0, 0, 9, 9) +
                                         "BI /W 0 /H 1 /BPC 8 /CS /G ID x EI " + fillRect(20, 0, 9, 9) + "Q"});
    // The inline image of width 0 ends the interpretation, so the second rectangle is lost. The
    // open clip still gets its PopClip, although the closing "Q" was not reached, and the list
    // stays balanced.
    EXPECT_THAT(commandsOf(recordPage(pdf.page())), ElementsAre(FillText, ClipPath, FillPath, PopClip));
}

}  // namespace
}  // namespace lumvex::test
