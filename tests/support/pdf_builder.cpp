/*
 * Builds PDF files as plain text. Added bodies pile up in one list, and an object's number follows
 * from its place there; streams and pages go through the same list, while page references are also
 * kept for the page tree. Offsets are worked out in `bytes`, which puts the catalogue and the page
 * tree in front, writes the objects and records where each one starts. The free functions at the
 * end spell operators for a page's content.
 */
#include "support/pdf_builder.h"

#include <sstream>

namespace lumvex::test {
namespace {

constexpr size_t kFirstAddedObject = 3;  // after the catalogue and the page tree

constexpr std::string_view kStandardFonts =
    "/F1<</Type/Font/Subtype/Type1/BaseFont/Helvetica/Encoding/WinAnsiEncoding>>"
    "/F2<</Type/Font/Subtype/Type1/BaseFont/Helvetica-Bold/Encoding/WinAnsiEncoding>>"
    "/F3<</Type/Font/Subtype/Type1/BaseFont/Times-Italic/Encoding/WinAnsiEncoding>>"
    "/F4<</Type/Font/Subtype/Type1/BaseFont/Courier/Encoding/WinAnsiEncoding>>";

std::string join(const auto&... pieces) {
    std::ostringstream out;
    // PDF numbers take a decimal point and no exponent. The classic locale rules out a comma or
    // digit grouping, and `std::fixed` turns 0.00001 into 0.000010 instead of 1e-05.
    out.imbue(std::locale::classic());
    out << std::fixed;
    (out << ... << pieces);
    return out.str();
}

}  // namespace

std::string PdfBuilder::addObject(std::string body) {
    // Taken before the push, while the list's size is still the new body's index: the first object
    // gets 3, not 4.
    std::string reference = nextReference();
    objects_.push_back(std::move(body));
    return reference;
}

std::string PdfBuilder::nextReference() const {
    return join(kFirstAddedObject + objects_.size(), " 0 R");
}

std::string PdfBuilder::addStream(std::string_view entries, std::string_view data) {
    return addObject(join("<<", entries, "/Length ", data.size(), ">>\nstream\n", data, "\nendstream"));
}

PdfBuilder& PdfBuilder::addPage(const PdfPage& page) {
    // The content stream is added first, so on an empty builder it is object 3 and the page object
    // 4.
    const std::string content = addStream("", page.content);
    pages_.push_back(addObject(join("<</Type/Page/Parent 2 0 R/MediaBox[0 0 ", page.width, ' ', page.height,
                                    "]/Contents ", content, "/Resources<</Font<<", kStandardFonts, page.fonts, ">>",
                                    page.resources, ">>", page.entries, ">>")));
    return *this;
}

PdfBuilder& PdfBuilder::addToTrailer(std::string_view entries) {
    trailer_ += entries;
    return *this;
}

PdfBuilder& PdfBuilder::addToCatalogue(std::string_view entries) {
    catalogue_ += entries;
    return *this;
}

PdfBuilder& PdfBuilder::claimPageCount(std::string_view count) {
    claimedPageCount_ = count;
    return *this;
}

PdfBuilder& PdfBuilder::nestPages(std::string_view count) {
    nestedPageCount_ = count;
    return *this;
}

PdfBuilder& PdfBuilder::setPageTree(std::string root) {
    pageTree_ = std::move(root);
    return *this;
}

std::string PdfBuilder::bytes() const {
    std::string kids;
    for (const std::string& page : pages_)
        kids += page + ' ';
    // A copy, so that the nodes put in below do not shift the numbers already handed out, and
    // `bytes` can be called again.
    std::vector<std::string> objects = objects_;
    if (nestedPageCount_) {
        objects.push_back(join("<</Type/Pages/Parent 2 0 R/Count ", *nestedPageCount_, "/Kids[", kids, "]>>"));
        // Counts `objects_`, not the copy that has just grown: after two added objects the node is
        // third in the copy and becomes object 5.
        kids = join(kFirstAddedObject + objects_.size(), " 0 R");
    }
    // A root from `setPageTree` wins over the claimed count and the list of kids.
    objects.insert(objects.begin(), {join("<</Type/Catalog/Pages 2 0 R", catalogue_, ">>"),
                                     pageTree_.value_or(join("<</Type/Pages/Count ",
                                                             claimedPageCount_.value_or(std::to_string(pages_.size())),
                                                             "/Kids[", kids, "]>>"))});

    std::string file = "%PDF-1.7\n";
    std::string xref = join("xref\n0 ", objects.size() + 1, "\n0000000000 65535 f \n");
    for (size_t i = 0; i < objects.size(); ++i) {
        // Measured before the object is appended: the first starts at 9, after the header, and is
        // padded to 0000000009 because cross-reference entries have a fixed width of 20 bytes.
        const std::string offset = std::to_string(file.size());
        xref += join(std::string(10 - offset.size(), '0'), offset, " 00000 n \n");
        file += join(i + 1, " 0 obj\n", objects[i], "\nendobj\n");
    }
    // The table follows the objects directly, so the length of `file` is also where the table
    // starts.
    return join(file, xref, "trailer\n<</Size ", objects.size() + 1, "/Root 1 0 R", trailer_, ">>\nstartxref\n",
                file.size(), "\n%%EOF\n");
}

// `text` goes between the parentheses as it is, so a backslash or an unbalanced parenthesis must
// come escaped.
std::string showText(double x, double y, std::string_view text, double size, std::string_view font) {
    return join("BT /", font, ' ', size, " Tf ", x, ' ', y, " Td (", text, ") Tj ET\n");
}

std::string fillRect(double x, double y, double width, double height) {
    return join(x, ' ', y, ' ', width, ' ', height, " re f\n");
}

std::string strokeLine(double x0, double y0, double x1, double y1) {
    return join(x0, ' ', y0, " m ", x1, ' ', y1, " l S\n");
}

}  // namespace lumvex::test
