/*
 * Builds files with deep, wide or irregular page trees and checks that the pages are counted
 * rightly and found by number. Each page object has a width of its own, by which a test recognises
 * it. Placeholders in the node texts stand for objects that get their numbers while the file is
 * built. Once the file is open and its pages are counted, the tree in memory is measured, as its
 * shape decides how many steps a lookup takes.
 */
#include <algorithm>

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
    // Has to be read before a node is added. The number at its start is that of {N0}, and the
    // nodes follow without gaps, so a node can name one that comes later.
    const std::string first = pdf.nextReference();
    const int firstNumber = std::stoi(first);
    const auto resolve = [&](std::string text) {
        // With 7 as the first number, {N1} becomes "8 0 R", and {1} becomes the reference of the
        // page 101 wide. A reference contains no brace, so each round leaves one placeholder fewer
        // and the loop ends.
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
    // Node number level - 1 points to node number level. For a depth of 3, N0 holds N1, N1 holds
    // N2, and N2 is added after the loop with the pages.
    for (int level = 1; level < depth; ++level)
        nodes.push_back("<</Type/Pages/Count 2/Kids[{N" + std::to_string(level) + "}]>>");
    nodes.push_back("<</Type/Pages/Count 2/Kids[{0} {1}]>>");
    return treeOf(2, "<</Type/Pages/Count 2/Kids[{N0}]>>", nodes);
}

double widthOf(const PageHandle& page) {
    const fz_rect box = boundPage(page);
    return box.x1 - box.x0;
}

/// What the page lookup walks through: the most levels of nodes below the root, and the most kids of a node.
struct TreeShape {
    int levels = 0;
    int kids = 0;
};

// Descends into kids whose type is Pages and takes the maximum over all branches. The root is
// level 0, so a root that holds nothing but pages gives 0 levels. The tree must be free of loops,
// as the recursion ends only at nodes without such kids.
TreeShape shapeBelow(fz_context* context, pdf_obj* node, int level = 0) {
    TreeShape shape{.levels = level};
    pdf_obj* kids = pdf_dict_get(context, node, PDF_NAME(Kids));
    shape.kids = pdf_array_len(context, kids);
    for (int i = 0; i < pdf_array_len(context, kids); ++i) {
        pdf_obj* kid = pdf_array_get(context, kids, i);
        if (pdf_name_eq(context, pdf_dict_get(context, kid, PDF_NAME(Type)), PDF_NAME(Pages))) {
            const TreeShape below = shapeBelow(context, kid, level + 1);
            shape = {.levels = std::max(shape.levels, below.levels), .kids = std::max(shape.kids, below.kids)};
        }
    }
    return shape;
}

TEST(PageTree, FindsEveryPageInAFewStepsWhateverItsNumberOrDepth) {
    std::string thousandTimes;
    for (int i = 0; i < 1000; ++i)
        thousandTimes += "{0} ";
    // The widths tell which pages count, not the Count entries, some of which are wrong: one root
    // says 4 for five pages, another 1 for a thousand. Kids shared by two nodes are taken once,
    // but a page repeated within one array is taken each time.
    const struct {
        const char* tree;
        PdfBuilder pdf;
        std::vector<double> widths;
    } cases[] = {
        {"a chain 20 nodes deep", chainOf(20), {100, 101}},
        {"a chain 63 nodes deep", chainOf(63), {100, 101}},
        {"a chain 20 nodes deep over a page written inline",
         treeOf(1, "<</Type/Pages/Count 2/Kids[{N0}]>>",
                [] {
                    std::vector<std::string> nodes;
                    // The same chain as in chainOf, except that its last node holds a page without
                    // an object number.
                    for (int level = 1; level < 20; ++level)
                        nodes.push_back("<</Type/Pages/Count 2/Kids[{N" + std::to_string(level) + "}]>>");
                    nodes.push_back("<</Type/Pages/Count 2/Kids[<</Type/Page/MediaBox[0 0 50 50]>> {0}]>>");
                    return nodes;
                }()),
         {50, 100}},
        {"pages and a node written inline, kids of no type or another",
         treeOf(3, "<</Type/Pages/Count 4/Kids[<</Type/Page/MediaBox[0 0 50 50]>> {N0} {2}]>>",
                {"<</Kids[<</MediaBox[0 0 60 60]>> {0} {1}]>>"}),
         {50, 60, 100, 101, 102}},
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
        // Stops the test on a mismatch, because the count is used below as an index into the
        // widths.
        ASSERT_EQ(count, static_cast<int>(widths.size())) << tree;
        // The lookup walks the kids of a node from the first, a level at a time.
        fz_context* context = pdf.context.get();
        pdf_obj* root =
            pdf_dict_getp(context, pdf_trailer(context, pdf_specifics(context, pdf.document.get())), "Root/Pages");
        const TreeShape shape = shapeBelow(context, root);
        // The limits hold for the opened tree, not for the file: a chain of 63 nodes has to come
        // out flatter, and a thousand kids have to be spread over several nodes.
        EXPECT_LE(shape.levels, 4) << tree;
        EXPECT_LE(shape.kids, 256) << tree;
        // Pages are numbered from 1, the widths from 0.
        for (int number = 1; number <= count; ++number)
            EXPECT_EQ(widthOf(pdf.page(number)), widths[number - 1]) << tree << ", page " << number;
    }
}

}  // namespace
}  // namespace lumvex::test
