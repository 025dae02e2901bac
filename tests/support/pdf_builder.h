#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumvex::test {

/// One page for `PdfBuilder`. It can use the fonts /F1 Helvetica, /F2 Helvetica-Bold, /F3 Times-Italic and /F4 Courier.
struct PdfPage {
    std::string content{};  ///< the page's operators
    double width = 300;     ///< in points
    double height = 200;
    std::string resources{};  ///< further entries of the resource dictionary: "/XObject<</Im1 7 0 R>>"
    std::string fonts{};      ///< further entries of its font dictionary: "/F5 8 0 R"
    std::string entries{};    ///< further entries of the page dictionary: "/Rotate 90"
};

/// Writes small PDF files from the operators and objects that a test spells out.
class PdfBuilder {
public:
    /// Adds an indirect object and returns the reference to it, "7 0 R".
    std::string addObject(std::string body);
    std::string addStream(std::string_view entries, std::string_view data);

    PdfBuilder& addPage(const PdfPage& page);
    /// Adds entries to the trailer dictionary: "/Info 7 0 R".
    PdfBuilder& addToTrailer(std::string_view entries);
    /// Adds entries to the catalogue: "/Lang(de-DE)".
    PdfBuilder& addToCatalogue(std::string_view entries);
    /// Lets the page tree claim this count, whatever it holds: "3", "-5", "/None".
    PdfBuilder& claimPageCount(std::string_view count);
    PdfBuilder& claimPageCount(long long count) { return claimPageCount(std::to_string(count)); }
    /// Puts the pages under one node of the page tree below its root, a node that claims this count.
    PdfBuilder& nestPages(std::string_view count);
    /// Makes `root` the root of the page tree, object 2, in place of the node that lists every page. It and the nodes
    /// below it name the pages through `pageReference`: "<</Type/Pages/Count 2/Kids[3 0 R 2 0 R]>>".
    PdfBuilder& setPageTree(std::string root);

    /// The reference to the page added as number `index`, counted from 0.
    const std::string& pageReference(size_t index) const { return pages_.at(index); }
    /// The reference that the next added object gets.
    std::string nextReference() const;

    std::string bytes() const;

private:
    std::vector<std::string> objects_;
    std::vector<std::string> pages_;
    std::string trailer_;
    std::string catalogue_;
    std::optional<std::string> claimedPageCount_;
    std::optional<std::string> nestedPageCount_;
    std::optional<std::string> pageTree_;
};

/// The operators that show `text` with its baseline starting at (x, y), measured from the page's lower left corner.
std::string showText(double x, double y, std::string_view text, double size = 12, std::string_view font = "F1");
/// The operators that fill a rectangle given by its lower left corner and its size.
std::string fillRect(double x, double y, double width, double height);
/// The operators that stroke a straight line.
std::string strokeLine(double x0, double y0, double x1, double y1);

}  // namespace lumvex::test
