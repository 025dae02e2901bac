#pragma once

#include "support/pdf_builder.h"

namespace lumvex::test {

/// Three pages, each of its own size, that between them hold most of what a document can: a ruled table of 2 x 3
/// cells whose heading row is one cell over all three columns, a picture, and on each of the last two pages a line
/// with a smaller note beside it, which becomes a text box.
inline PdfBuilder mixedDocument() {
    std::string table = showText(20, 260, "Price list", 14, "F2");
    for (const double y : {150, 180, 210})
        table += strokeLine(20, y, 320, y);
    for (const double x : {20, 320})
        table += strokeLine(x, 150, x, 210);
    for (const double x : {120, 220})
        table += strokeLine(x, 150, x, 180);
    table += showText(25, 190, "Fruit of the season") + showText(25, 160, "Pear") + showText(125, 160, "1.50") +
             showText(225, 160, "kg");

    PdfBuilder pdf;
    pdf.addPage({.content = table, .width = 420, .height = 297});
    pdf.addPage({.content = showText(20, 250, "Second", 24) + showText(200, 252, "note", 8) +
                            "72 0 0 36 20 20 cm BI /W 1 /H 1 /BPC 8 /CS /G /F /AHx ID 80> EI",
                 .width = 300,
                 .height = 300});
    pdf.addPage({.content = showText(20, 400, "Third", 20) + showText(120, 402, "aside", 8) +
                            showText(20, 370, "The last page is tall."),
                 .width = 200,
                 .height = 420});
    return pdf;
}

}  // namespace lumvex::test
