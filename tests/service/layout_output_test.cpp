#include <gmock/gmock.h>

#include "model/grid_import.h"
#include "service/layout_output.h"
#include "support/page_records.h"

namespace lumvex::test {
namespace {

/// Takes the blocks and text boxes of a page, and asks the job to stop as it takes the one numbered `stopAt`.
struct StoppingWriter {
    bool take() {
        if (++taken == stopAt)
            setCancelled(true);
        return true;
    }
    bool addTable(const GridContent&, const PixelBox&) { return take(); }
    bool addFlowText(const QList<TextLine>&, const QList<GridCell>&, const PixelBox&, bool) { return take(); }
    bool addTextFrame(const QList<TextLine>&, const QList<GridCell>&, const BRect&) { return take(); }

    int stopAt;
    int taken = 0;
};

TEST(LayoutOutput, StopsAtTheBlockOrTextBoxAfterACancel) {
    // Four bands around tables and one text box beside them, then one band and two text boxes.
    const PageData bands = {.box = {0, 0, 1000, 1400},
                            .lines = {lineOf("above", {50, 20, 300, 60}), lineOf("beside", {50, 120, 150, 160}),
                                      lineOf("within", {210, 520, 390, 560}), lineOf("across", {850, 80, 950, 120})},
                            .cells = {{.box = {200, 501, 400, 1400}},
                                      {.box = {200, 100, 400, 300}},
                                      {.box = {600, 200, 800, 400}},
                                      {.box = {200, 400, 400, 500}}}};
    PageData columns = {.box = {0, 0, 1000, 1400}};
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 2; ++row)
            columns.lines.append(
                lineOf("x", PixelBox{0, 100, 250, 140}.translated(column * 300, row * 50 + column * 12)));
    }
    const struct {
        const char* what;
        const PageData& page;
        int stopAt;
        int taken;
    } cases[] = {
        {"the whole page", bands, 0, 5},
        {"a band", bands, 2, 2},
        {"a text box", columns, 2, 2},
    };
    for (const auto& c : cases) {
        StoppingWriter writer{.stopAt = c.stopAt};
        EXPECT_EQ(addTextAndTables(c.page, writer, [](const PixelBox&, float) { return BRect{}; }), c.stopAt == 0)
            << c.what;
        EXPECT_EQ(writer.taken, c.taken) << c.what;
        setCancelled(false);
    }
}

}  // namespace
}  // namespace lumvex::test
