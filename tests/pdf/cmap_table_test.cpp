/*
 * Tests the process-wide table of predefined CMaps that plugins fill, and the way maps embedded in
 * a file find their base. Plugins enter through addCMapPlugins; the effect is seen by looking a
 * name up or by reading the text of a built page. The table outlasts a test, which is why the
 * tests share a fixture that restores it. Maps loaded from a file are held in handles that need
 * their context and have to go before it.
 */
#include <gmock/gmock.h>

#include "pdf/cmap_table.h"
#include "pdf/handles.h"
#include "pdf/text_device.h"
#include "support/files.h"
#include "support/open_pdf.h"
#include "support/saved_cmap_table.h"

namespace lumvex::test {
namespace {

using testing::ElementsAre;
using CMapHandle = Handle<pdf_cmap, pdf_drop_cmap>;

/// The text of the page as the text device reads it, without the blanks that it puts between glyphs.
QString textOf(const PdfBuilder& builder) {
    // Opens the file anew in each call, so that no font or map loaded before the plugins came is
    // used again after.
    const OpenPdf pdf(builder);
    fz_text_sheet sheet;
    fz_text_page page;
    runPage(pdf.page(), *fz_new_text_device(pdf.context.get(), &sheet, &page), fz_identity);
    QString text;
    for (const fz_text_block& block : page.blocks) {
        for (const fz_text_line& line : block.lines) {
            for (const fz_styled_text_span& span : line.spans) {
                // Drops blanks of the page itself as well, so the expected texts must not contain
                // any.
                for (const fz_text_char& character : span.chars)
                    text += character.c == ' ' ? QString() : QString(QChar(character.c));
            }
        }
    }
    return text;
}

/// Leaves the process-wide table to the next test as it found it.
class CMapTable : public testing::Test {
    SavedCMapTable saved_;
};

TEST_F(CMapTable, TakesWellNamedPluginsInTheOrderOfTheirNames) {
    const TempDir folder;
    // One library is copied under six names. Two fit: a lower-case "cmap_" at the start and a
    // library's extension. The others each miss one of these conditions.
    for (const char* name : {"cmap_kr.so", "cmap_gb.dll", "cmapx.so", "other_cmap.so", "Cmap_a.so", "cmap_a.txt"})
        folder.write(name, readFile(NAMED_CMAP_PLUGIN));
    // Has a fitting name and sorts before the good ones, so loading must go on past a plugin that
    // fails.
    folder.write("cmap_broken.so", "not a library");

    addCMapPlugins(folder.path("missing"));
    addCMapPlugins(folder.path());
    // Adding the folder twice must not disturb what the first time set up.
    addCMapPlugins(folder.path());

    ASSERT_TRUE(pdf_find_builtin_cmap("Shared"));
    // Both accepted plugins offer a map called "Shared". The one from cmap_gb.dll wins because its
    // name sorts first, although cmap_kr.so was written earlier.
    EXPECT_STREQ(pdf_find_builtin_cmap("Shared")->cmap_name, "cmap_gb.dll");
    EXPECT_TRUE(pdf_find_builtin_cmap("cmap_kr.so"));
    for (const char* name : {"cmapx.so", "other_cmap.so", "Cmap_a.so", "cmap_a.txt"})
        EXPECT_FALSE(pdf_find_builtin_cmap(name)) << name;
}

TEST_F(CMapTable, IsAllThatMuPdfHasBesideTheIdentityMaps) {
    const ContextHandle context = newContext();
    // With no plugin added, a predefined name that is not an identity map ends in an error.
    EXPECT_THROW(callPdf(context.get(), pdf_load_system_cmap, "GBK-EUC-H"), PdfError);

    const auto vertical = Handle<pdf_cmap, pdf_drop_cmap>::from(context.get(), pdf_load_system_cmap, "Identity-V");
    EXPECT_EQ(vertical->wmode, 1);
    EXPECT_EQ(pdf_lookup_cmap(vertical.get(), 0x1234), 0x1234);
}

TEST_F(CMapTable, GivesAnEmbeddedCMapThePredefinedBaseOfThePluginsAlone) {
    // Codes 0022 and 0100, of which the embedded map itself knows only the second ("Z"). In the predefined map, CID 34
    // is "A".
    const auto page = [](const std::string& entries, const std::string& inStream, PdfBuilder builder = {}) {
        // The builder arrives by value, so a base object added beforehand is part of the copy and
        // its reference stays valid.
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
    PdfBuilder withNamedBase;
    const std::string namedBase = withNamedBase.addObject("/Adobe-Japan1-UCS2");
    PdfBuilder withEmbeddedBase;
    // This base turns 0022 into "B" rather than "A", so the result tells which base was used.
    const std::string embeddedBase = withEmbeddedBase.addStream("",
                                                                "1 begincodespacerange <0000> <FFFF> endcodespacerange "
                                                                "1 beginbfchar <0022> <0042> endbfchar");
    // Without a base, 0022 gives no text and "Z" remains alone. An embedded base needs no table
    // and gives "BZ" both times. A name that no plugin knows costs the map none of its own
    // entries.
    const struct {
        const char* what;
        PdfBuilder pdf;
        QString withoutPlugins;
        QString withPlugins;
    } cases[] = {
        {"named by the stream's entry", page("/UseCMap/Adobe-Japan1-UCS2", ""), "Z", "AZ"},
        {"named inside the map", page("", "/Adobe-Japan1-UCS2 usecmap "), "Z", "AZ"},
        {"named through a reference", page("/UseCMap " + namedBase, "", withNamedBase), "Z", "AZ"},
        {"embedded", page("/UseCMap " + embeddedBase, "", withEmbeddedBase), "BZ", "BZ"},
        {"unknown", page("/UseCMap/Unknown-H", ""), "Z", "Z"},
    };
    // This round has to come before the plugins are added, since they stay in the table for the
    // rest of the test.
    for (const auto& c : cases)
        EXPECT_EQ(textOf(c.pdf), c.withoutPlugins) << c.what;
    addCMapPlugins(CMAP_PLUGINS);
    for (const auto& c : cases)
        EXPECT_EQ(textOf(c.pdf), c.withPlugins) << c.what;
}

TEST_F(CMapTable, ParsesEmbeddedCMapsThatBuildOnEachOtherOnceAndCutsTheLoop) {
    // The builder numbers its objects from 3 on, so that a map can name itself and its partner.
    // The first map builds on itself, the other two on each other.
    const auto map = [](const std::string& code) {
        return "1 begincodespacerange <00> <FF> endcodespacerange 1 beginbfchar <" + code + "> <00" + code +
               "> endbfchar";
    };
    PdfBuilder builder;
    // The references inside the streams are fixed text, so the test stops here if the builder
    // numbers its objects differently.
    ASSERT_EQ(builder.addStream("/UseCMap 3 0 R", map("41")), "3 0 R");
    ASSERT_EQ(builder.addStream("/UseCMap 5 0 R", map("42")), "4 0 R");
    ASSERT_EQ(builder.addStream("/UseCMap 4 0 R", map("43")), "5 0 R");
    const OpenPdf pdf(builder.addPage({}));
    fz_context* context = pdf.context.get();
    std::vector<std::string> warnings;
    fz_set_warning_callback(
        context,
        [](void* list, const char* message) { static_cast<std::vector<std::string>*>(list)->push_back(message); },
        &warnings);

    pdf_document* document = pdf_specifics(context, pdf.document.get());
    // Declared after the file, so that the maps are dropped while the context still exists.
    // Holding them also keeps the pointer comparisons below sound: the address of a freed map
    // could be given to another.
    std::vector<CMapHandle> loaded;
    // Loading 3 meets itself and warns once. Loading 4 parses 5 as its base, which asks for 4
    // again and warns a second time. The last three loads find finished maps and add no warning.
    for (const int number : {3, 4, 5, 3, 4}) {
        pdf_obj* stream = pdf_new_indirect(context, document, number, 0);
        loaded.push_back(CMapHandle::from(context, pdf_load_embedded_cmap, document, stream));
        pdf_drop_obj(context, stream);
        // MuPDF gathers equal warnings in a row into one with a count. Flushing after each load
        // delivers them one by one.
        fz_flush_warnings(context);
    }
    const pdf_cmap* self = loaded[0].get();
    const pdf_cmap* first = loaded[1].get();
    const pdf_cmap* second = loaded[2].get();
    EXPECT_EQ(loaded[3].get(), self);
    EXPECT_EQ(loaded[4].get(), first);
    EXPECT_EQ(self->usecmap, nullptr);
    EXPECT_EQ(first->usecmap, second) << "the partner is parsed once, as the first one's base";
    // The loop is cut at the inner map: 5 stays without a base, so a lookup that starts at 4 comes
    // to an end.
    EXPECT_EQ(second->usecmap, nullptr);
    // The first map itself knows just 0x42, so this answer comes from its base.
    EXPECT_EQ(pdf_lookup_cmap(loaded[1].get(), 0x43), 0x43);
    EXPECT_THAT(warnings, ElementsAre("embedded cmap builds on itself", "embedded cmap builds on itself"));
}

}  // namespace
}  // namespace lumvex::test
