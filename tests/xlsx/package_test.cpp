/*
 * Saves workbooks of three sheets through the fixture and checks the archive: its parts in order,
 * and the names, ids and relationships that tie them together. Further tests give the sheets
 * pictures or set a progress window before saving. The last calls the writer directly, because its
 * saves must fail and leave the earlier file as it was.
 */
#include <QDir>

#include "xlsx_fixture.h"

namespace lumvex {
namespace {

using test::Strings;
using XlsxPackage = test::XlsxFixture;

TEST_F(XlsxPackage, TiesEverySheetToItsNameAndItsPart) {
    const test::Archive archive = save();
    EXPECT_EQ(archive.names(), (Strings{"_rels/.rels", "docProps/app.xml", "docProps/core.xml", "xl/workbook.xml",
                                        "xl/_rels/workbook.xml.rels", "xl/styles.xml", "xl/sharedStrings.xml",
                                        "xl/worksheets/sheet1.xml", "xl/worksheets/sheet2.xml",
                                        "xl/worksheets/sheet3.xml", "xl/theme/theme1.xml", "[Content_Types].xml"}));

    // The ampersand must come out escaped, since `test::Xml` throws on ill-formed text.
    const Strings names{"One", "R&D", "셋"};
    EXPECT_EQ(archive.xml("docProps/app.xml").all("//TitlesOfParts//vt:lpstr"), names);
    const test::Xml workbook = archive.xml("xl/workbook.xml");
    EXPECT_EQ(workbook.all("//sheet/@name"), names);
    // Follows the id from the workbook to its relationship, so the test holds whatever the ids
    // look like.
    const std::string id = workbook.text("//sheet[@name='R&D']/@r:id");
    EXPECT_EQ(archive.xml("xl/_rels/workbook.xml.rels").text("//*[@Id='" + id + "']/@Target"), "worksheets/sheet2.xml");

    const test::Xml types = archive.xml("[Content_Types].xml");
    // Of the twelve parts, the two .rels files and the content types themselves need no override,
    // which leaves nine.
    EXPECT_EQ(types.count("//Override"), 9);
    EXPECT_EQ(types.all("//Default/@Extension"), (Strings{"rels", "xml"}));
}

TEST_F(XlsxPackage, StoresEqualPicturesOnceAndNumbersThemAsTheSheetsShowThem) {
    // Set out of sheet order on purpose: "second" comes first here but is on the second sheet, so
    // it must become image2, while the first and third sheets share image1.
    setPicture(1, "second");
    setPicture(2, "first");
    setPicture(0, "first");
    const test::Archive archive = save();

    Strings targets;
    for (const std::string number : {"1", "2", "3"}) {
        const std::string id = archive.xml("xl/worksheets/sheet" + number + ".xml").text("//picture/@r:id");
        targets.push_back(
            archive.xml("xl/worksheets/_rels/sheet" + number + ".xml.rels").text("//*[@Id='" + id + "']/@Target"));
    }
    EXPECT_EQ(targets, (Strings{"../media/image1.jpeg", "../media/image2.jpeg", "../media/image1.jpeg"}));
    EXPECT_EQ(archive.bytes("xl/media/image1.jpeg"), "first");
    EXPECT_EQ(archive.bytes("xl/media/image2.jpeg"), "second");
    EXPECT_EQ(archive.xml("[Content_Types].xml").all("//Default/@Extension"), (Strings{"jpeg", "rels", "xml"}));
}

TEST_F(XlsxPackage, EndsAtTheEndOfItsProgressWindow) {
    setProgressWindow({90, 98});
    save();
    // The save must stop at the window's end, not at 100, and leave the window's start as it was
    // set.
    EXPECT_EQ(jobProgress(), 98);
    EXPECT_EQ(progressWindow().start, 90);
}

TEST_F(XlsxPackage, KeepsTheOldTargetWhenAnyPartFails) {
    outputDir.write("out.xlsx", "old");
    // Expects a failed save to keep the old target's bytes and to leave no further file in either
    // folder.
    const auto expectFailure = [this](const char* cause) {
        SCOPED_TRACE(cause);
        EXPECT_EQ(writer.save(), SaveResult::Failed);
        EXPECT_EQ(test::readFile(writer.targetPath()), "old");
        EXPECT_EQ(outputDir.files(), Strings{"out.xlsx"});
        EXPECT_EQ(workDir.files(), Strings{});
    };

    // Gives the third sheet a picture, so that a relationships part and an image are written for
    // the loop to block.
    setPicture(2, "picture");
    for (const char* workFile : {"sheet3.xml", "sheet3.xml.rels", "image1.jpeg"}) {
        // A directory cannot be opened as a file for writing, so one under a work file's name
        // makes just that part fail. It goes again before the next case.
        ASSERT_TRUE(QDir(workDir.path()).mkdir(workFile));
        expectFailure(workFile);
        QDir(workDir.path()).rmdir(workFile);
    }
    setCancelled(true);
    expectFailure("a cancel");
    // Lifted first, or the cancel alone would fail the next save and the missing picture would go
    // untested.
    setCancelled(false);
    sheet.setImageIndex(7);
    expectFailure("a missing picture");
}

}  // namespace
}  // namespace lumvex
