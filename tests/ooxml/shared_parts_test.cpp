/*
 * Writes relationships, themes, images and content types into packages and reads them back from
 * the saved archive. Going through the fixture's save also checks that no work file stays behind.
 * The media tests depend on the temporary folder that the fixture sets, because image files are
 * numbered by what already lies there.
 */
#include "ooxml/media.h"
#include "ooxml/relationships.h"
#include "ooxml/theme.h"
#include "save_fixture.h"

namespace lumvex::test {
namespace {

using SharedParts = SaveFixture;
using Media = SaveFixture;

TEST_F(SharedParts, RelationshipsAreNumberedInOrder) {
    CXmlRelItemArray list("_rels/.rels");
    list.add(RelationshipType::CoreProperties, "core.xml");
    list.add(RelationshipType::Styles, "styles.xml", TargetMode::Internal);
    EXPECT_EQ(list.add(RelationshipType::Hyperlink, "http://x/?a&b", TargetMode::External), "rId3");
    const Xml xml = save([&](COgXmlPackage& package) { list.write(package); }).xml("_rels/.rels");

    // The first relationship was added without a target mode and yields three attributes, the
    // others four. The parser has undone the escaping, so the ampersand appears bare.
    EXPECT_EQ(xml.all("//Relationship/@*"),
              (Strings{"rId1", "http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties",
                       "core.xml", "rId2", "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles",
                       "styles.xml", "Internal", "rId3",
                       "http://schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink", "http://x/?a&b",
                       "External"}));
}

TEST_F(SharedParts, TheThemeHasItsNameAndItsSchemes) {
    const Archive archive = save([](COgXmlPackage& package) {
        COgDMLThemeWriter().writeTheme(package, "theme1.xml");
        COgDMLThemeWriter{.name = "R&D"}.writeTheme(package, "theme2.xml");
    });
    const Xml xml = archive.xml("theme1.xml");

    EXPECT_EQ(xml.text("/a:theme/@name"), "Office Theme");
    EXPECT_EQ(archive.xml("theme2.xml").text("/a:theme/@name"), "R&D");
    EXPECT_EQ(xml.all("//a:dk1/a:sysClr/@* | //a:accent1/a:srgbClr/@*"), (Strings{"windowText", "000000", "4F81BD"}));
    // Both the heading and the body font list name the two scripts, which makes four results.
    EXPECT_EQ(xml.all("//a:font[@script='Thai' or @script='Taml']/@typeface"),
              (Strings{"Angsana New", "Latha", "Cordia New", "Latha"}));
    EXPECT_EQ(xml.count("//a:fmtScheme/*[count(*)=3]"), 4);
    EXPECT_EQ(xml.names("//a:gs[@pos=40000]/a:schemeClr/*"), (Strings{"a:tint", "a:shade", "a:satMod"}));
    // A parser cannot tell an empty tag from a start and end tag, so this counts in the raw bytes.
    EXPECT_EQ(QByteArray::fromStdString(archive.bytes("theme1.xml")).count(" />"), 1);
}

TEST_F(Media, FilesTakeTheNextFreeNumberAndBecomeParts) {
    // Occupies number 1, so that the list has to begin at 2. It becomes a part in the end, because
    // save expects an empty work folder.
    const QString taken = workDir.write("fImage1.jpeg", "someone else's");
    COOXImage picture;
    picture.setData("bytes");
    const Archive archive = save([&](COgXmlPackage& package) {
        COgDMLImageList list;
        EXPECT_EQ(mediaName(*list.add(&picture, {})), "fImage2.jpeg");
        EXPECT_EQ(mediaName(*list.add(&picture, {})), "fImage3.jpeg");
        EXPECT_EQ(list.add(nullptr, {}), nullptr);
        EXPECT_EQ(list.add(nullptr, {}), nullptr);
        // A null image takes no list number, so this picture is the third, although its file is
        // fImage5.jpeg.
        EXPECT_EQ(list.add(&picture, {})->listNumber, 3);
        list.storeImages(package, "media/");
        package.addFilePart("taken", taken);
        writeContentTypes(package, [&](ContentTypes& types) { list.addImageDefaults(types); });
    });

    EXPECT_EQ(archive.names(), (Strings{"media/fImage2.jpeg", "media/fImage3.jpeg", "media/fImage5.jpeg", "taken",
                                        "[Content_Types].xml"}));
    EXPECT_EQ(archive.bytes("media/fImage5.jpeg"), "bytes");
    EXPECT_EQ(archive.bytes("taken"), "someone else's");
    // Three images with one extension share a single Default entry.
    EXPECT_EQ(archive.xml("[Content_Types].xml").all("//Default/@*"), (Strings{"jpeg", "image/jpeg"}));
}

TEST_F(Media, AFileLivesAsLongAsItsImage) {
    auto image = createMediaFileImage("bytes", {}, 7, JpegExtension::Short);
    // Empty data gives no image and leaves no file, as the next check of the folder shows.
    EXPECT_EQ(createMediaFileImage("", {}, 8), nullptr);
    EXPECT_EQ(workDir.files(), Strings{"fImage7.jpg"});
    // The image owns its file: destroying it deletes the file.
    image.reset();
    EXPECT_EQ(workDir.files(), Strings{});

    // A folder that does not exist gives null, not an exception. The fixture's constructor sets
    // the folder anew for the next test.
    setTempDir(workDir.path("missing"));
    EXPECT_EQ(createMediaFileImage("bytes", {}, 1), nullptr);
}

}  // namespace
}  // namespace lumvex::test
