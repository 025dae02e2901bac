#include <gtest/gtest.h>

#include "pdf/cmap_table.h"
#include "pdf/handles.h"
#include "pdf/text_device.h"
#include "support/files.h"
#include "support/open_pdf.h"

namespace lumvex::test {
namespace {

/// The text of the page as the text device reads it, without the blanks that it puts between glyphs.
QString textOf(const PdfBuilder& builder) {
    const OpenPdf pdf(builder);
    fz_text_sheet sheet;
    fz_text_page page;
    runPage(pdf.page(), *fz_new_text_device(pdf.context.get(), &sheet, &page), fz_identity);
    QString text;
    for (const fz_text_block& block : page.blocks) {
        for (const fz_text_line& line : block.lines) {
            for (const fz_styled_text_span& span : line.spans) {
                for (const fz_text_char& character : span.chars)
                    text += character.c == ' ' ? QString() : QString(QChar(character.c));
            }
        }
    }
    return text;
}

TEST(CMapTable, TakesWellNamedPluginsInTheOrderOfTheirNames) {
    const TempDir folder;
    for (const char* name : {"cmap_kr.so", "cmap_gb.dll", "cmapx.so", "other_cmap.so", "Cmap_a.so", "cmap_a.txt"})
        folder.write(name, readFile(NAMED_CMAP_PLUGIN));
    folder.write("cmap_broken.so", "not a library");

    addCMapPlugins(folder.path("missing"));
    addCMapPlugins(folder.path());
    addCMapPlugins(folder.path());

    ASSERT_TRUE(pdf_find_builtin_cmap("Shared"));
    EXPECT_STREQ(pdf_find_builtin_cmap("Shared")->cmap_name, "cmap_gb.dll");
    EXPECT_TRUE(pdf_find_builtin_cmap("cmap_kr.so"));
    for (const char* name : {"cmapx.so", "other_cmap.so", "Cmap_a.so", "cmap_a.txt"})
        EXPECT_FALSE(pdf_find_builtin_cmap(name)) << name;
}

TEST(CMapTable, IsAllThatMuPdfHasBesideTheIdentityMaps) {
    const ContextHandle context = newContext();
    EXPECT_THROW(callPdf(context.get(), pdf_load_system_cmap, "GBK-EUC-H"), PdfError);

    const auto vertical = Handle<pdf_cmap, pdf_drop_cmap>::from(context.get(), pdf_load_system_cmap, "Identity-V");
    EXPECT_EQ(vertical->wmode, 1);
    EXPECT_EQ(pdf_lookup_cmap(vertical.get(), 0x1234), 0x1234);
}

TEST(CMapTable, GivesAnEmbeddedCMapThePredefinedBaseOfThePluginsAlone) {
    // Codes 0022 and 0100, of which the embedded map itself knows only the second ("Z"). In the predefined map, CID 34
    // is "A".
    const auto page = [](const std::string& entries, const std::string& inStream, PdfBuilder builder = {}) {
        const std::string toUnicode = builder.addStream(
            entries, inStream +
                         "1 begincodespacerange <0000> <FFFF> endcodespacerange 1 beginbfchar <0100> <005A> "
                         "endbfchar");
        return builder.addPage(
            {.content = "BT /F5 12 Tf 20 100 Td <00220100> Tj ET",
             .fonts = "/F5<</Subtype/Type0/BaseFont/Song/Encoding/Identity-H/ToUnicode " + toUnicode +
                      "/DescendantFonts[<</Subtype/CIDFontType0/BaseFont/Song/FontDescriptor<</Flags 6>>"
                      "/CIDSystemInfo<</Registry(Adobe)/Ordering(Identity)/Supplement 0>>>>]>>"});
    };
    PdfBuilder withEmbeddedBase;
    const std::string embeddedBase = withEmbeddedBase.addStream("",
                                                                "1 begincodespacerange <0000> <FFFF> endcodespacerange "
                                                                "1 beginbfchar <0022> <0042> endbfchar");
    const struct {
        const char* what;
        PdfBuilder pdf;
        QString withoutPlugins;
        QString withPlugins;
    } cases[] = {
        {"named by the stream's entry", page("/UseCMap/Adobe-Japan1-UCS2", ""), "\uFFFDZ", "AZ"},
        {"named inside the map", page("", "/Adobe-Japan1-UCS2 usecmap "), "\uFFFDZ", "AZ"},
        {"embedded", page("/UseCMap " + embeddedBase, "", withEmbeddedBase), "BZ", "BZ"},
        {"unknown", page("/UseCMap/Unknown-H", ""), "\uFFFDZ", "\uFFFDZ"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(textOf(c.pdf), c.withoutPlugins) << c.what;
    addCMapPlugins(CMAP_PLUGINS);
    for (const auto& c : cases)
        EXPECT_EQ(textOf(c.pdf), c.withPlugins) << c.what;
}

}  // namespace
}  // namespace lumvex::test
