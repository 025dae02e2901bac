#pragma once

#include "support/pdf_builder.h"

namespace lumvex::test {

/// Two pages of 300 x 200 points. The first has a heading with a web link, a ruled table of 2 x 2 cells with one of
/// them shaded, and a picture. The second has a line with a smaller note beside it.
inline PdfBuilder sampleReport() {
    std::string first =
        showText(20, 170, "Fruit & <veg>", 14, "F2") + "1 1 0 rg " + fillRect(20, 120, 100, 30) + "0 g ";
    for (const double y : {90, 120, 150})
        first += strokeLine(20, y, 220, y);
    for (const double x : {20, 120, 220})
        first += strokeLine(x, 90, x, 150);
    first += showText(25, 130, "Name") + showText(125, 130, "Price") + showText(25, 100, "Pear") +
             showText(125, 100, "1.50") + "72 0 0 36 20 20 cm BI /W 1 /H 1 /BPC 8 /CS /G /F /AHx ID 80> EI";

    PdfBuilder pdf;
    pdf.addPage({.content = first,
                 .entries = "/Annots[<</Subtype/Link/Rect[20 166 120 184]/A<</S/URI/URI(https://example.org/)>>>>]"});
    pdf.addPage({showText(20, 170, "Second", 24) + showText(200, 172, "note", 8)});
    pdf.addToTrailer("/Info " +
                     pdf.addObject("<</Title<FEFF00C40070>/Creator(Alpha)/Producer(Beta)/CreationDate(D:199904)>>"));
    return pdf;
}

}  // namespace lumvex::test
