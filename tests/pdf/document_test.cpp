#include <gmock/gmock.h>
#include <mupdf/pdf.h>

#include "support/open_pdf.h"

namespace lumvex::test {
namespace {

/// A file of pages 100, 101, ... points wide below `root`, in which {0}, {1}, ... name the pages and {N} the next
/// object that `nodes` adds, counted from 0.
PdfBuilder treeOf(int pages, const std::string& root, const std::vector<std::string>& nodes = {}) {
    PdfBuilder pdf;
    for (int i = 0; i < pages; ++i)
        pdf.addPage({.width = 100.0 + i});
    const std::string first = pdf.nextReference();
    const int firstNumber = std::stoi(first);
    const auto resolve = [&](std::string text) {
        for (size_t at; (at = text.find('{')) != std::string::npos;) {
            const size_t end = text.find('}', at);
            const std::string name = text.substr(at + 1, end - at - 1);
            const std::string reference = name[0] == 'N'
                                              ? std::to_string(firstNumber + std::stoi(name.substr(1))) + " 0 R"
                                              : pdf.pageReference(std::stoi(name));
            text.replace(at, end - at + 1, reference);
        }
        return text;
    };
    for (const std::string& node : nodes)
        pdf.addObject(resolve(node));
    pdf.setPageTree(resolve(root));
    return pdf;
}

/// A chain of `depth` nodes below the root, the last of which holds two pages.
PdfBuilder chainOf(int depth) {
    std::vector<std::string> nodes;
    for (int level = 1; level < depth; ++level)
        nodes.push_back("<</Type/Pages/Count 2/Kids[{N" + std::to_string(level) + "}]>>");
    nodes.push_back("<</Type/Pages/Count 2/Kids[{0} {1}]>>");
    return treeOf(2, "<</Type/Pages/Count 2/Kids[{N0}]>>", nodes);
}

double widthOf(const PageHandle& page) {
    const fz_rect box = boundPage(page);
    return box.x1 - box.x0;
}

TEST(PageTree, FindsEveryPageThroughTheEnginesMapWhateverItsNumberOrDepth) {
    std::string thousandTimes;
    for (int i = 0; i < 1000; ++i)
        thousandTimes += "{0} ";
    const struct {
        const char* tree;
        PdfBuilder pdf;
        std::vector<double> widths;
    } cases[] = {
        {"a chain 20 nodes deep", chainOf(20), {100, 101}},
        {"a chain 63 nodes deep", chainOf(63), {100, 101}},
        {"pages and a node written inline, kids of no type or another",
         treeOf(3, "<</Type/Pages/Count 4/Kids[<</Type/Page/MediaBox[0 0 50 50]>> {N0} {2}]>>",
                {"<</Kids[<</MediaBox[0 0 60 60]>> {0} {1}]>>"}),
         {50, 60, 100, 101, 102}},
        {"a page of another type",
         treeOf(2, "<</Type/Pages/Count 2/Kids[{0} {N0}]>>", {"<</Type/Thing/MediaBox[0 0 70 70]>>"}),
         {100, 70}},
        {"two nodes that share their kids",
         treeOf(2, "<</Type/Pages/Count 2/Kids[{N0} {N1}]>>",
                {"<</Type/Pages/Count 2/Kids {N2}>>", "<</Kids {N2}>>", "[{0} {1}]"}),
         {100, 101}},
        {"one page listed a thousand times", treeOf(1, "<</Type/Pages/Count 1/Kids[" + thousandTimes + "]>>"),
         std::vector<double>(1000, 100)},
    };
    for (const auto& [tree, builder, widths] : cases) {
        const OpenPdf pdf(builder);
        const int count = countPages(pdf.document);
        ASSERT_EQ(count, static_cast<int>(widths.size())) << tree;
        // Through the map a page is found in one step; the lookup without it walks the kids from the first.
        const pdf_document* document = pdf_specifics(pdf.context.get(), pdf.document.get());
        EXPECT_NE(document->fwd_page_map, nullptr) << tree;
        EXPECT_EQ(document->map_page_count, count) << tree;
        for (int number = 1; number <= count; ++number)
            EXPECT_EQ(widthOf(pdf.page(number)), widths[number - 1]) << tree << ", page " << number;
    }
}

}  // namespace
}  // namespace lumvex::test
