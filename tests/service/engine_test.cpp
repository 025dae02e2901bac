/*
 * Runs the conversion engine on PDF files built in memory and compares the text, images and result
 * codes it produces. Most tests build a PDF, turn it into a request with requestFor, which also
 * has the engine count the pages, and then convert it and read the output folder. Much of the rest
 * concerns page trees with false counts, loops or odd nodes, where counting and converting must
 * agree on the same pages. The last test covers the temporary work folder on its own.
 */
#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <gmock/gmock.h>

#include "service/engine.h"
#include "support/files.h"
#include "support/pdf_builder.h"

namespace lumvex::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum ConvertResult;

// Two inline images of one grey sample each. The first is drawn 72 by 36 points between q and Q;
// the second is 1 by 1 point at (9, 9), and its shift stays in force for whatever content follows.
const std::string kTwoImages =
    "q 72 0 0 36 0 0 cm BI /W 1 /H 1 /BPC 8 /CS /G /F /AHx ID 00> EI Q 1 0 0 1 9 9 cm "
    "BI /W 1 /H 1 /BPC 8 /CS /G /F /AHx ID 80> EI ";

QString separator(int page) {
    return QString("%1Page %2%1\r\n").arg(QString(53, '-')).arg(page);
}

class EngineTest : public testing::Test {
protected:
    // The file is named .xps although it holds a PDF, so these tests also show that the name does
    // not decide how it is read. The output path is a file for text and a folder for images. A
    // pageCount of 0 asks the engine to count; another value is passed on unchecked, which lets a
    // test request pages that do not load.
    ConvertRequest requestFor(const PdfBuilder& pdf, OutputType type, const char* pages = "All", int pageCount = 0) {
        const QString path = input_.write("report.xps", pdf.bytes());
        return {.baseName = "report",
                .inputPath = path,
                .outputPath = type == OutputType::Text ? output_.path("report.txt") : output_.path(),
                .pageCount = pageCount ? pageCount : engine_.checkDocument(path, ""),
                .pageList = pages,
                .outputType = type};
    }

    // Decodes UTF-16 with the low byte first and keeps the byte order mark, which the expected
    // strings therefore start with. The casts to uchar keep bytes above 0x7F from turning
    // negative.
    QString writtenText() const {
        const std::string bytes = readFile(output_.path("report.txt"));
        QString text;
        // Written as i + 1 < size, the condition holds for an empty file too, where size - 1 would
        // wrap around.
        for (size_t i = 0; i + 1 < bytes.size(); i += 2)
            text.append(QChar(static_cast<uchar>(bytes[i]), static_cast<uchar>(bytes[i + 1])));
        return text;
    }

    TempDir input_;
    TempDir output_;
    CConvertEngine engine_{RESOURCE_DIR};
};

TEST_F(EngineTest, WritesTextAsUtf16WithASeparatorAfterEachPage) {
    PdfBuilder pdf;
    // "Hel" and "lo" are in two fonts but must join into one word, and \351 is octal for 0xE9, the
    // e with an acute accent.
    pdf.addPage({"BT /F1 12 Tf 20 100 Td (Hel) Tj /F2 12 Tf (lo) Tj ET " + showText(20, 80, "caf\\351")})
        .addPage({showText(20, 100, "skipped")})
        .addPage({})
        .addPage(
            {showText(20, 100, "World") + showText(20, 100, "World") + kTwoImages + "72 0 0 72 99 0 cm " + kTwoImages});
    // The list means page 3 to the end, and page 1. Output comes in page order, 1, 3, 4, and the
    // empty page 3 still gets its separator. On page 4 the word drawn twice in one place is
    // written once, and the images add no text.
    EXPECT_EQ(engine_.convertDocument(requestFor(pdf, OutputType::Text, "3-,1"), {.regionText = true}), Done);
    EXPECT_EQ(writtenText(), QChar(0xFEFF) + QString("Hello\r\ncaf\u00E9\r\n") + separator(1) + separator(3) +
                                 "World\r\n" + separator(4));
    // A finished job leaves nothing behind in the work folder.
    EXPECT_THAT(TempDir::filesBelow(engine_.makeTempDir()), IsEmpty());
}

TEST_F(EngineTest, GoesOnPastAFailedPageOfATextJobButFails) {
    PdfBuilder pdf;
    // The page tree claims a second page that is not there.
    pdf.addPage({showText(20, 100, "kept")}).claimPageCount(2);
    // The count of 2 is given by hand, because the engine's own count includes only pages that
    // load. The failed page gets neither text nor a separator, and the text of the good page stays
    // in the file although the job fails.
    EXPECT_EQ(engine_.convertDocument(requestFor(pdf, OutputType::Text, "2,1", 2), {}), Failed);
    EXPECT_EQ(writtenText(), QChar(0xFEFF) + QString("kept\r\n") + separator(1));
}

// The fonts have neither an embedded font file nor a ToUnicode map. Each code must therefore go
// through the named CMap to a character id, and from there to Unicode through the character
// collection, as D6D0 does in GBK-EUC-H to reach U+4E2D.
TEST_F(EngineTest, ReadsTextThroughThePredefinedCMapsOfThePlugin) {
    const struct {
        std::string encoding;
        std::string ordering;
        std::string codes;
        QString text;
    } cases[] = {
        {"GBK-EUC-H", "GB1", "D6D0CEC4", "\u4E2D\u6587"},
        {"ETen-B5-H", "CNS1", "A4A4A4E5", "\u4E2D\u6587"},
        {"90ms-RKSJ-V", "Japan1", "938C", "\u6771"},
        {"UniKS-UTF16-H", "Korea1", "D55CAE00", "\uD55C\uAE00"},
    };
    for (const auto& c : cases) {
        PdfBuilder pdf;
        pdf.addPage({.content = "BT /F5 12 Tf 20 100 Td <" + c.codes + "> Tj ET",
                     .fonts = "/F5<</Subtype/Type0/BaseFont/Song/Encoding/" + c.encoding +
                              "/DescendantFonts[<</Subtype/CIDFontType0/BaseFont/Song/FontDescriptor<</Flags 6>>"
                              "/CIDSystemInfo<</Registry(Adobe)/Ordering(" +
                              c.ordering + ")/Supplement 2>>>>]>>"});
        EXPECT_EQ(engine_.convertDocument(requestFor(pdf, OutputType::Text), {}), Done);
        EXPECT_EQ(writtenText(), QChar(0xFEFF) + c.text + "\r\n" + separator(1));
    }
}

TEST_F(EngineTest, WritesWholePagesInEachImageFormat) {
    PdfBuilder pdf;
    pdf.addPage({}).addPage({.content = showText(0, 0, "I", 72), .width = 36, .height = 72});
    // Each format is recognised by the first bytes of its file, so a file with the right extension
    // but the wrong encoding would fail.
    const std::pair<QString, std::string> formats[] = {
        {"jpg", "\xFF\xD8"}, {"png", "\x89PNG"}, {"bmp", "BM"}, {"tiff", "MM"}, {"gif", "GIF"}};
    for (const auto& [format, signature] : formats) {
        EXPECT_EQ(engine_.convertDocument(requestFor(pdf, OutputType::PageImages, "2"),
                                          {.wholePage = true, .imageFormat = format}),
                  Done);
        EXPECT_THAT(readFile(output_.path("report-0002." + format)), testing::StartsWith(signature));
    }
    const QImage page(output_.path("report-0002.png"));
    // Whole pages are drawn at 300 dots per inch: 36 points are half an inch, or 150 pixels. The
    // pixel at x = 42 is about 10 points from the left, in the stem of the letter, and x = 120 is
    // nearly 29 points in, past the letter.
    EXPECT_EQ(page.size(), QSize(150, 300));
    EXPECT_EQ(page.pixelColor(42, 200), Qt::black);
    EXPECT_EQ(page.pixelColor(120, 200), Qt::white);
}

TEST_F(EngineTest, WritesEachEmbeddedImageByItself) {
    PdfBuilder pdf;
    pdf.addPage({fillRect(0, 0, 50, 50)}).addPage({kTwoImages});
    EXPECT_EQ(engine_.convertDocument(requestFor(pdf, OutputType::PageImages), {.imageFormat = "png"}), Done);
    // The first page has only a filled rectangle, which is no image, so no file bears its number.
    EXPECT_THAT(output_.files(), ElementsAre("report-0002(1).png", "report-0002(2).png"));
    // The size comes from the area the image covers, not from its single sample: 72 points at 150
    // dots per inch give 150 pixels, and 36 points give 75, here with one row more.
    EXPECT_EQ(QImage(output_.path("report-0002(1).png")).size(), QSize(150, 76));
}

// The page is blank and the template's text is red, so any colour in the output must come from the
// watermark.
TEST_F(EngineTest, StampsAWatermarkWhenItHasTheTemplate) {
    const TempDir resources;
    CConvertEngine engine(resources.path());
    const ConvertRequest request =
        requestFor(PdfBuilder().addPage({.width = 72, .height = 72}), OutputType::PageImages);
    const ConvertOptions options = {
        .watermark = true, .watermarkText = "HE", .watermarkOpacity = 1, .wholePage = true, .imageFormat = "png"};
    // The resource folder is still empty, and a missing template fails the job instead of leaving
    // the watermark out.
    EXPECT_EQ(engine.convertDocument(request, options), Failed);

    QDir(resources.path()).mkdir("watermark");
    resources.write("watermark/watermark_chn.pdf",
                    PdfBuilder().addPage({"1 0 0 rg " + showText(0, 0, "x", 40)}).bytes());
    // The same engine now succeeds, so it looks for the template at each job and not just when it
    // is constructed.
    EXPECT_EQ(engine.convertDocument(request, options), Done);
    EXPECT_FALSE(QImage(output_.path("report-0001.png")).allGray());
}

TEST_F(EngineTest, FailsWhenTheOutputCannotBeMade) {
    const PdfBuilder pdf = PdfBuilder().addPage({kTwoImages});
    // Both ways of writing images are tried, and the page holds images so that the job has
    // something to write when wholePage is false.
    for (const bool wholePage : {false, true}) {
        ConvertRequest request = requestFor(pdf, OutputType::PageImages);
        // The format is called "jpg"; "jpeg" is not accepted.
        EXPECT_EQ(engine_.convertDocument(request, {.wholePage = wholePage, .imageFormat = "jpeg"}), Failed);
        request.outputPath += "/missing";
        EXPECT_EQ(engine_.convertDocument(request, {.wholePage = wholePage, .imageFormat = "jpg"}), Failed);
    }
    // The first path cannot be opened at all. /dev/full can, but each write to it fails for lack
    // of space, so the engine has to notice errors of writing as well.
    for (const char* path : {"/missing/report.txt", "/dev/full"}) {
        ConvertRequest request = requestFor(pdf, OutputType::Text);
        request.outputPath = path;
        EXPECT_EQ(engine_.convertDocument(request, {}), Failed) << path;
    }
    EXPECT_THAT(output_.files(), IsEmpty());
}

TEST_F(EngineTest, CountsThePagesThatLoadWhateverCountThePageTreeClaims) {
    // The first claim is lower than the number of objects in the file, the second one higher. The third claims too
    // few, those that follow are no positive number of pages, and the last two lie past the range of an int, one of
    // them only by its high bits.
    for (const char* claimed : {"3", "999999999", "1", "0", "-5", "2.5", "/Two", "(2)", "2147483648", "4294967297"}) {
        PdfBuilder pdf;
        pdf.addPage({showText(20, 100, "one")}).addPage({showText(20, 100, "two")}).claimPageCount(claimed);
        EXPECT_EQ(engine_.checkDocument(input_.write("boast.pdf", pdf.bytes()), ""), 2) << claimed;
        EXPECT_EQ(engine_.convertDocument(requestFor(pdf, OutputType::Text), {}), Done) << claimed;
        EXPECT_EQ(writtenText(), QChar(0xFEFF) + QString("one\r\n") + separator(1) + "two\r\n" + separator(2));
        // Page 3 does not exist, so a request for it fails even though page 2 converts.
        EXPECT_EQ(engine_.convertDocument(requestFor(pdf, OutputType::Text, "2-3", 3), {}), Failed) << claimed;
    }
    // Here the false count sits on a node below the root.
    for (const char* claimed : {"0", "-1", "/Two"}) {
        PdfBuilder pdf;
        pdf.addPage({showText(20, 100, "one")}).addPage({showText(20, 100, "two")}).nestPages(claimed);
        EXPECT_EQ(engine_.checkDocument(input_.write("nested.pdf", pdf.bytes()), ""), 2) << "nested, " << claimed;
    }
}

TEST_F(EngineTest, CountsEachNodeOfAPageTreeOnceAndConvertsEveryPageItCounts) {
    const char* const kTexts[] = {"one", "two", "three", "four", "five"};
    // In the trees, {0} to {4} name the pages, {B} the branch and 2 0 R the root.
    const struct {
        const char* tree;
        int pages;
        std::string root;
        std::string branch;
        std::vector<int> shown;  ///< the pages that the document shows, counted from 0
    } cases[] = {
        {"a branch that claims two thousand million",
         3,
         "<</Type/Pages/Count 2000000002/Kids[{B} {1} {2}]>>",
         "<</Type/Pages/Count 2000000000/Kids[{0}]>>",
         {0, 1, 2}},
        {"a branch whose claim needs more than 64 bits",
         3,
         "<</Type/Pages/Count 3/Kids[{B} {1} {2}]>>",
         "<</Type/Pages/Count 99999999999999999999/Kids[{0}]>>",
         {0, 1, 2}},
        {"a branch that claims a million in the middle",
         5,
         "<</Type/Pages/Count 5/Kids[{0} {B} {2} {3} {4}]>>",
         "<</Type/Pages/Count 1000000/Kids[{1}]>>",
         {0, 1, 2, 3, 4}},
        {"a branch that claims more than it holds, then pages",
         3,
         "<</Type/Pages/Count 5/Kids[{B} {1} {2}]>>",
         "<</Type/Pages/Count 3/Kids[{0}]>>",
         {0, 1, 2}},
        {"a branch that lists the root",
         2,
         "<</Type/Pages/Count 2/Kids[{0} {B}]>>",
         "<</Type/Pages/Count 2/Kids[{1} 2 0 R]>>",
         {0, 1}},
        {"a branch that lists itself",
         2,
         "<</Type/Pages/Count 2/Kids[{0} {B}]>>",
         "<</Type/Pages/Count 2/Kids[{B} {1}]>>",
         {0, 1}},
        {"a root that lists itself", 2, "<</Type/Pages/Count 2/Kids[2 0 R {0} {1}]>>", "", {0, 1}},
        {"branches written inline",
         3,
         "<</Type/Pages/Count 3/Kids[<</Type/Pages/Count 1/Kids[{0}]>> <</Count 0/Kids[<</Type/Pages/Kids[{1} "
         "{2}]>>]>>]>>",
         "",
         {0, 1, 2}},
        {"a branch listed twice",
         2,
         "<</Type/Pages/Count 3/Kids[{B} {B} {1}]>>",
         "<</Type/Pages/Count 1/Kids[{0}]>>",
         {0, 1}},
        {"kids that are no dictionary", 2, "<</Type/Pages/Count 4/Kids[{0} 42 99 0 R {1}]>>", "", {0, 1}},
    };
    for (const auto& [tree, pages, root, branch, shown] : cases) {
        PdfBuilder pdf;
        for (int i = 0; i < pages; ++i)
            pdf.addPage({showText(20, 100, kTexts[i])});
        // The reference is taken when the lambda is made, after the pages and before the branch.
        // It names the branch only if that is the very next object added.
        const auto resolve = [&, branchReference = pdf.nextReference()](QString text) {
            for (int i = 0; i < pages; ++i)
                text.replace(QString("{%1}").arg(i), QString::fromStdString(pdf.pageReference(i)));
            return text.replace("{B}", QString::fromStdString(branchReference)).toStdString();
        };
        if (!branch.empty())
            pdf.addObject(resolve(QString::fromStdString(branch)));
        pdf.setPageTree(resolve(QString::fromStdString(root)));
        // Separators carry the position of the page in the document, counted from 1, not its index
        // in kTexts.
        QString text = QChar(0xFEFF);
        for (size_t i = 0; i < shown.size(); ++i)
            text += kTexts[shown[i]] + QString("\r\n") + separator(static_cast<int>(i) + 1);

        const ConvertRequest request = requestFor(pdf, OutputType::Text);
        // A count that is too high would let "All" make an entry for each page it names.
        if (request.pageCount != static_cast<int>(shown.size())) {
            ADD_FAILURE() << tree << ": " << request.pageCount << " pages";
            continue;
        }
        EXPECT_EQ(engine_.convertDocument(request, {}), Done) << tree;
        EXPECT_EQ(writtenText(), text) << tree;
    }
}

/// `file` with the cross-reference entry of object `number` pointing a few bytes past the object, which MuPDF notices
/// only when it reads the object, and then repairs the file.
std::string misplacingObject(std::string file, int number) {
    // The "0 " after the line break keeps the search from stopping at startxref, which ends in the
    // same letters.
    const size_t table = file.rfind("xref\n0 ");
    // Skips the line "xref" and the line with the range of objects. Entries are 20 bytes each, so
    // this needs a table that starts at object 0 and has a single section.
    const size_t entry = file.find('\n', file.find('\n', table) + 1) + 1 + 20 * number;
    // Only the ten digits of the offset change, padded with zeros: 0000000015 becomes 0000000018.
    // The file keeps its length, so all other offsets stay right.
    const std::string offset = std::to_string(std::stoll(file.substr(entry, 10)) + 3);
    file.replace(entry, 10, std::string(10 - offset.size(), '0') + offset);
    return file;
}

TEST_F(EngineTest, ConvertsThePagesItCountedWhenTheFileIsRepairedOnTheWay) {
    // The font lies elsewhere than the table says, so the engine repairs the file while it shows the first page's
    // text, and reads the page tree afresh.
    const struct {
        const char* tree;
        std::string root;
        std::string branch;
    } cases[] = {
        {"a root that claims one page of three", "<</Type/Pages/Count 1/Kids[{0} {1} {2}]>>", ""},
        {"a branch that claims a million", "<</Type/Pages/Count 3/Kids[{0} {B} {2}]>>",
         "<</Type/Pages/Count 1000000/Kids[{1}]>>"},
        {"a branch that claims none", "<</Type/Pages/Count 3/Kids[{B} {1} {2}]>>", "<</Type/Pages/Count 0/Kids[{0}]>>"},
    };
    for (const auto& [tree, root, branch] : cases) {
        PdfBuilder pdf;
        // The font is added first, and stoi later reads the object number from the front of its
        // reference.
        const std::string font = pdf.addObject("<</Type/Font/Subtype/Type1/BaseFont/Helvetica>>");
        for (const char* text : {"one", "two", "three"})
            pdf.addPage({.content = showText(20, 100, text, 12, "F5"), .fonts = "/F5 " + font});
        const auto resolve = [&, branchReference = pdf.nextReference()](std::string text) {
            for (int i = 0; i < 3; ++i)
                text = QString::fromStdString(text)
                           .replace(QString("{%1}").arg(i), QString::fromStdString(pdf.pageReference(i)))
                           .toStdString();
            return QString::fromStdString(text).replace("{B}", QString::fromStdString(branchReference)).toStdString();
        };
        if (!branch.empty())
            pdf.addObject(resolve(branch));
        pdf.setPageTree(resolve(root));
        const QString path = input_.write("repaired.pdf", misplacingObject(pdf.bytes(), std::stoi(font)));
        // The pages are counted before the font is read, so conversion must find the same three in
        // the same order once the tree has been read again.
        const int count = engine_.checkDocument(path, "");
        EXPECT_EQ(count, 3) << tree;
        const ConvertRequest request = {.baseName = "report",
                                        .inputPath = path,
                                        .outputPath = output_.path("report.txt"),
                                        .pageCount = count,
                                        .pageList = "All",
                                        .outputType = OutputType::Text};
        EXPECT_EQ(engine_.convertDocument(request, {}), Done) << tree;
        EXPECT_EQ(writtenText(), QChar(0xFEFF) + QString("one\r\n") + separator(1) + "two\r\n" + separator(2) +
                                     "three\r\n" + separator(3))
            << tree;
    }
}

TEST(WorkFolder, IsPrivateComesBackWhenRemovedAndGoesWithItsOwner) {
    // Declared outside the block, so that the path can still be checked after the folder's owner
    // is gone.
    QString parent;
    {
        WorkFolder folder;
        const QString path = folder.ensure();
        EXPECT_TRUE(path.startsWith(QDir::tempPath()) && path.endsWith("/pdf_convert/")) << path.toStdString();
        EXPECT_EQ(folder.ensure(), path);
        parent = QDir::cleanPath(path + "..");
        // In Qt's permission flags, 0x70 covers the group and 0x07 all others.
        EXPECT_EQ(QFileInfo(parent).permissions() & 0x77, 0) << "nothing for the group and for others";

        ASSERT_TRUE(QDir(parent).removeRecursively());
        EXPECT_TRUE(QFileInfo(folder.ensure()).isDir());
        // Asked for again, since the folder made after the removal may have another name.
        parent = QDir::cleanPath(folder.ensure() + "..");
    }
    EXPECT_FALSE(QFileInfo::exists(parent));
}

}  // namespace
}  // namespace lumvex::test
