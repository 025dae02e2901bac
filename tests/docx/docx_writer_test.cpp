/*
 * Checks the saved DOCX package as a whole: which parts it has, how they are related and declared,
 * the progress reported and what a failed save leaves behind. Most tests save through the fixture
 * and inspect the archive. One builds a package by hand, to reach content types for parts such as
 * headers and numbering.
 */
#include "docx/content_types.h"
#include "docx_fixture.h"

namespace lumvex::test {
namespace {

using DocxWriter = DocxFixture;

TEST_F(DocxWriter, StoresItsPartsInOrder) {
    addPicture(0, "picture");
    const Archive archive = save();
    EXPECT_EQ(archive.names(),
              (Strings{"_rels/.rels", "docProps/app.xml", "docProps/core.xml", "docProps/custom.xml",
                       "word/webSettings.xml", "word/fontTable.xml", "word/document.xml", "word/settings.xml",
                       "word/styles.xml", "word/media/fImage1.jpeg", "word/theme/theme1.xml",
                       "word/_rels/document.xml.rels", "[Content_Types].xml"}));
    // Targets are relative to the word folder, so they lack the "word/" that the archive names
    // have.
    EXPECT_EQ(archive.xml("word/_rels/document.xml.rels").all("//@Target"),
              (Strings{"webSettings.xml", "fontTable.xml", "settings.xml", "styles.xml", "media/fImage1.jpeg",
                       "theme/theme1.xml"}));
    EXPECT_EQ(archive.xml("[Content_Types].xml").text("//*[@PartName='/word/document.xml']/@ContentType"),
              "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml");
    EXPECT_EQ(archive.xml("docProps/app.xml").text("//Pages"), "2");

    const Xml settings = archive.xml("word/settings.xml");
    EXPECT_EQ(settings.text("//w:defaultTabStop/@w:val"), "24");
    // Finds the maths properties that have no value, of which there may be only this one.
    EXPECT_EQ(settings.names("//m:mathPr/*[not(@m:val)]"), Strings{"m:dispDef"});
}

TEST_F(DocxWriter, HasNoThemeWithoutPictures) {
    const Archive archive = save();
    EXPECT_THAT(archive.names(), testing::Not(testing::Contains(testing::HasSubstr("theme"))));
    // Without a picture there is no jpeg part, so its extension must not be declared either.
    EXPECT_EQ(archive.xml("[Content_Types].xml").all("//@Extension"), (Strings{"rels", "xml"}));
}

TEST_F(DocxWriter, DeclaresTheOptionalPartsThatTheDocumentIsRelatedTo) {
    CXmlRelItemArray relationships("unused");
    relationships.add(RelationshipType::Header, "top.xml");
    // A link leads to no part in the package, so it must not appear among the declared types
    // below.
    relationships.add(RelationshipType::Hyperlink, "elsewhere");
    relationships.add(RelationshipType::Numbering, "numbering.xml");
    relationships.add(RelationshipType::Footer, "bottom.xml");
    const SaveResult result = savePackage(target, 0, [&](COgXmlPackage& package) {
        writeContentTypes(package, [&](ContentTypes& types) { docx::declareContentTypes(types, {}, relationships); });
    });
    ASSERT_EQ(result, SaveResult::Saved);

    using testing::EndsWith;
    // The first seven entries are those declared for each document. After them come the related
    // parts in the order they were added, each with its name and then its type.
    EXPECT_THAT(Archive(target).xml("[Content_Types].xml").all("//Override[position() > 7]/@*"),
                testing::ElementsAre("/word/top.xml", EndsWith(".header+xml"), "/word/numbering.xml",
                                     EndsWith(".numbering+xml"), "/word/bottom.xml", EndsWith(".footer+xml")));
}

TEST_F(DocxWriter, FillsTheProgressWindow) {
    setProgressWindow({90, 98});
    save();
    // The end of the window is reached, and not 100, since the caller may have given the rest to
    // other steps.
    EXPECT_EQ(jobProgress(), 98);
}

TEST_F(DocxWriter, LeavesTheOldFileAndNothingElseWhenItFails) {
    outputDir.write("out", "old");
    addPicture(0, "picture");
    // A failed save must leave the target's old content, no partial file beside it and an empty
    // work folder.
    const auto expectFailure = [&] {
        EXPECT_EQ(writer.save(target), SaveResult::Failed);
        EXPECT_EQ(readFile(target), "old");
        EXPECT_EQ(outputDir.files(), Strings{"out"});
        EXPECT_EQ(workDir.files(), Strings{});
    };

    // A cancel is reported as Failed as well, with no result of its own.
    setCancelled(true);
    expectFailure();
    // Cleared so that the next failure has its own cause, the frames reset on the second page, and
    // not the cancel.
    setCancelled(false);

    writer.getPage(1)->resetFrames(0);
    expectFailure();
}

}  // namespace
}  // namespace lumvex::test
