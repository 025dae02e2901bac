/*
 * Runs the conversion engine directly with different option structs and opens the result to see
 * what the options changed. The input is the same two-page report each time, so a difference
 * between two outputs of one format comes from the options.
 */
#include <QImage>

#include <gmock/gmock.h>

#include "sample_report.h"
#include "service/engine.h"
#include "support/archive.h"
#include "support/files.h"

// The options that the exported interface does not set.

namespace lumvex::test {
namespace {

using testing::IsEmpty;

class FormatOptions : public testing::Test {
protected:
    // Writes the report again for each call and converts it to output_, a path without an
    // extension that becomes a file for the packages and a folder for HTML. A later conversion in
    // the same test replaces the earlier result.
    ConvertResult convert(OutputType type, const ConvertOptions& options) {
        return engine_.convertDocument({.inputPath = folder_.write("report.pdf", sampleReport().bytes()),
                                        .outputPath = output_,
                                        .pageCount = 2,
                                        .pageList = "All",
                                        .outputType = type},
                                       options);
    }

    TempDir folder_;
    QString output_ = folder_.path("output");
    CConvertEngine engine_{RESOURCE_DIR};
};

TEST_F(FormatOptions, SheetsCanBeStackedAndTheirTablesIgnoredOrSingledOut) {
    const std::vector<std::string> table{"Name", "Price", "Pear", "1.50"};
    const std::vector<std::string> everything{"Fruit & <veg>", "Name", "Price", "Pear", "1.50", "Second", "note"};
    // Without options the pages share one sheet. With tables only, the four strings of the table
    // remain and the styles gain one yellow fill, which is what shaded expects.
    const struct {
        ConvertOptions options;
        std::vector<std::string> sheets;
        std::vector<std::string> strings;
        bool shaded;
    } cases[] = {
        {{}, {"All Page"}, everything, false},
        {{.xlsxTablesOnly = true}, {"All Page"}, table, true},
        {{.sheetPerPage = true, .xlsxNoTables = true}, {"Page 1", "Page 2"}, everything, false},
    };
    for (const auto& [options, sheets, strings, shaded] : cases) {
        ASSERT_EQ(convert(OutputType::Xlsx, options), ConvertResult::Done);
        const Archive workbook(output_);
        EXPECT_EQ(workbook.xml("xl/workbook.xml").all("//sheet/@name"), sheets);
        EXPECT_EQ(workbook.xml("xl/sharedStrings.xml").all("//si"), strings);
        EXPECT_EQ(workbook.xml("xl/styles.xml").count("//fgColor[@rgb='FFFFFF00']"), shaded ? 1 : 0);
    }
}

TEST_F(FormatOptions, HtmlCanDoWithoutLinksAndBackgrounds) {
    ASSERT_EQ(convert(OutputType::Html, {.regionText = true, .noLinks = true, .noBackground = true}),
              ConvertResult::Done);
    EXPECT_THAT(Xml(readFile(output_ + "/page00001.html")).all("//a | //body/@background"), IsEmpty());
    // The picture file is still written, but the sample's own picture must be missing at this
    // pixel.
    EXPECT_EQ(QImage(output_ + "/bgimg/bg00001.jpg").pixelColor(90, 270), Qt::white);
}

TEST_F(FormatOptions, ABookCanBeOnePicturePerPageBehindACover) {
    // The cover file does not exist yet, so the first conversion fails.
    const ConvertOptions options{.coverPath = folder_.path("cover.png")};
    EXPECT_EQ(convert(OutputType::Epub, options), ConvertResult::Failed);

    QImage cover(60, 90, QImage::Format_RGB32);
    cover.fill(Qt::blue);
    ASSERT_TRUE(cover.save(options.coverPath));
    ASSERT_EQ(convert(OutputType::Epub, options), ConvertResult::Done);
    const Archive book(output_);
    EXPECT_THAT(book.faults(), IsEmpty());
    // One entry for the cover and two for the pages. A page is then a single picture without text.
    EXPECT_EQ(book.xml("OPS/zo.opf").count("//spine/itemref"), 3);
    EXPECT_EQ(book.xml("OPS/page-002.html").count("//img"), 1);
    EXPECT_THAT(book.xml("OPS/page-002.html").all("//body//text()[normalize-space()]"), IsEmpty());
}

}  // namespace
}  // namespace lumvex::test
