/*
 * Exercises the library from outside, through the table of C functions behind service_: document
 * info, page pictures, password checks, conversion, progress and cancelling. Tests build PDF files
 * in input_, run jobs through convert() or the table itself, and compare the result codes with the
 * files found in output_ and temp_. Progress and the cancel flag outlive a job, so tests that
 * watch the progress from a second thread first run a job that cannot open its file, which puts
 * the progress back to 0. The last test does without the fixture and asks nm which symbols the
 * library exports.
 */
#include <QDir>
#include <QProcess>
#include <algorithm>
#include <future>

#include <gmock/gmock.h>
#include <mupdf/fitz.h>
#include <mupdf/pdf.h>

#include "base/memory.h"
#include "host_fixture.h"
#include "support/archive.h"
#include "support/open_pdf.h"

/// Poppler keeps fontconfig's settings for good, and those point to their parts by offsets that LeakSanitizer misses.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    // LeakSanitizer finds this hook by its unmangled name, hence the C linkage and the default
    // visibility. The pattern is compared with the frames of a leak's stack, so a leak that does
    // not pass through fontconfig is still reported.
    return "leak:libfontconfig.so";
}

namespace lumvex::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The text "page3" on page 3 tells a test which pages reached an output; the page list "3,1" is
// checked that way. The numbers start at 1, as in page lists.
PdfBuilder numberedPages(int count) {
    PdfBuilder pdf;
    for (int page = 1; page <= count; ++page)
        pdf.addPage({showText(20, 100, "page" + std::to_string(page)) + fillRect(100, 20, 50, 50)});
    return pdf;
}

// The sanitizers make the library two to three times slower.
#ifdef __SANITIZE_ADDRESS__
constexpr int kSlowdown = 3;
#else
// Divides the rows of the large page in a cancelling test: 250 rows without AddressSanitizer, 250
// / 3 = 83 with it.
constexpr int kSlowdown = 1;
#endif

/// One page of short runs in rows. Their colours alternate, so that each run is a span of its own.
PdfBuilder pageOfRuns(int rows, int columns) {
    std::string content = "BT /F1 2 Tf ";
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            content += column % 2 ? "1 0 0 rg " : "0 g ";
            // Tm sets an absolute position, so no run depends on the width of the one before.
            // Columns are 3 points apart and rows 2.5: row 2, column 1 starts at (13, 15).
            content +=
                "1 0 0 1 " + std::to_string(10 + 3 * column) + ' ' + std::to_string(10 + 2.5 * row) + " Tm (ab) Tj ";
        }
    }
    return PdfBuilder().addPage({.content = content + "ET", .width = 20 + 3.0 * columns, .height = 20 + 2.5 * rows});
}

class ExportedTable : public HostTest {
protected:
    /// Two pages that allow printing and annotating only. The owner password is "owner".
    std::string writeEncrypted(const QString& name, const char* userPassword) {
        pdf_write_options options = pdf_default_write_options;
        options.do_encrypt = PDF_ENCRYPT_AES_128;
        options.permissions = PDF_PERM_PRINT | PDF_PERM_ANNOTATE;
        fz_strlcpy(options.opwd_utf8, "owner", sizeof options.opwd_utf8);
        // With an empty user password the file opens for anyone, under the permissions above.
        // Otherwise a reader must give one of the two passwords.
        fz_strlcpy(options.upwd_utf8, userPassword, sizeof options.upwd_utf8);
        const OpenPdf plain(numberedPages(2));
        const std::string path = input_.path(name).toStdString();
        callPdf(plain.context.get(), pdf_save_document, pdf_specifics(plain.context.get(), plain.document.get()),
                path.c_str(), &options);
        return path;
    }

    // Page numbers start at 1, and the owner password comes before the user's. The result tests
    // false when rendering failed; the size lands in width_ and height_.
    MemBlock<unsigned char> render(const std::string& path, int page, const char* owner = nullptr,
                                   const char* user = nullptr) {
        return MemBlock<unsigned char>(
            service_->renderPage(service_, path.c_str(), page, owner, user, &width_, &height_));
    }

    // No picture has this size, so a test can see that a failed call left both numbers alone.
    int width_ = -1;
    int height_ = -1;
};

TEST_F(ExportedTable, ReportsEncryptionAndPermissions) {
    const auto infoOf = [&](const std::string& path) { return service_->getDocInfo(service_, path.c_str()); };
    EXPECT_THAT(infoOf(write("plain.pdf", numberedPages(1))), FieldsAre(1, 0, 1, 1, 1, 1));
    // FieldsAre compares by position. The file opens with its empty password, and the two rights
    // that it grants show as the ones among the last four values.
    EXPECT_THAT(infoOf(writeEncrypted("limited.pdf", "")), FieldsAre(1, 1, 1, 0, 0, 1));
    EXPECT_THAT(infoOf(writeEncrypted("locked.pdf", "user")), FieldsAre(0, 1, 0, 0, 0, 0));
    EXPECT_THAT(infoOf(input_.write("junk.pdf", "junk").toStdString()), FieldsAre(0, 1, 0, 0, 0, 0));
}

TEST_F(ExportedTable, OpensALockedDocumentOnlyWithAPassword) {
    const std::string locked = writeEncrypted("locked.pdf", "user");
    for (const auto& [password, pages] : {std::pair{"", -1}, {"wrong", -1}, {"user", 2}, {"owner", 2}})
        EXPECT_EQ(service_->checkDocument(service_, locked.c_str(), password), pages) << password;
    EXPECT_FALSE(render(locked, 1, "wrong", ""));
    EXPECT_TRUE(render(locked, 1, nullptr, "user"));
    EXPECT_TRUE(render(locked, 1, "owner", nullptr));

    // A conversion takes no password, so a locked file cannot be opened and the progress stays at
    // 0. The limited file opens with its empty user password and converts, although its
    // permissions cover printing and annotating alone.
    EXPECT_EQ(convert(LUMVEX_DOCX, locked, 2), LUMVEX_CANNOT_OPEN);
    EXPECT_EQ(service_->getProgress(), 0);
    EXPECT_EQ(convert(LUMVEX_DOCX, writeEncrypted("limited.pdf", ""), 2), LUMVEX_DONE);
}

// The crop box is 36 by 72 points, and 75 by 150 pixels make that 150 dpi: 36 * 150 / 72 = 75. A
// row takes 75 * 3 = 225 bytes and the next follows at once, so the last row begins at byte 149 *
// 225 = 33525.
TEST_F(ExportedTable, PreviewsTheCropBoxAsUnpaddedRgbRows) {
    const std::string path =
        write("preview.pdf",
              PdfBuilder()
                  .addPage({.content = "1 0 0 rg " + fillRect(0, 0, 20, 20), .entries = "/CropBox[10 10 46 82]"})
                  .addPage({.width = 90000, .height = 90000}));
    // Page 0 lies before the first and page 3 after the last. Page 2 exists but is too large: at
    // 150 dpi it would be 187500 pixels a side. These calls come first, while width_ and height_
    // still hold -1.
    for (const int page : {0, 2, 3})
        EXPECT_FALSE(render(path, page)) << page;
    EXPECT_EQ(std::pair(width_, height_), std::pair(-1, -1));

    const MemBlock<unsigned char> pixels = render(path, 1);
    ASSERT_TRUE(pixels);
    ASSERT_EQ(std::pair(width_, height_), std::pair(75, 150));
    // The red square reaches 10 points into the crop box at its lower left corner, so the top row
    // starts white and the bottom row red.
    EXPECT_THAT(std::vector(&pixels[0], &pixels[3]), ElementsAre(255, 255, 255));
    EXPECT_THAT(std::vector(&pixels[149 * 75 * 3], &pixels[149 * 75 * 3 + 3]), ElementsAre(255, 0, 0));
}

TEST_F(ExportedTable, NamesEachOutputAfterTheInput) {
    const std::string path = write("b\u00FCro.final.pdf", numberedPages(1));
    for (const unsigned type : {LUMVEX_DOCX, LUMVEX_XLSX, LUMVEX_PPTX, LUMVEX_HTML, LUMVEX_EPUB})
        EXPECT_EQ(convert(type, path, 1), LUMVEX_DONE) << type;
    for (const char* ending : {".docx", ".xlsx", ".pptx", ".epub", "/index.html"})
        EXPECT_THAT(output_.files(), testing::Contains(std::string("b\u00FCro.final") + ending));

    // Without a name before the extension, an HTML job wrote into the output folder itself or above it.
    for (const char* name : {".pdf", "..pdf", "...pdf"}) {
        // Taking ".pdf" off these names leaves nothing, "." and "..". The output is called
        // "document" instead, in the book's metadata too.
        const std::string nameless = write(name, numberedPages(1));
        for (const unsigned type : {LUMVEX_DOCX, LUMVEX_XLSX, LUMVEX_PPTX, LUMVEX_HTML, LUMVEX_EPUB})
            EXPECT_EQ(convert(type, nameless, 1), LUMVEX_DONE) << name << ", " << type;
        for (const char* ending : {".docx", ".xlsx", ".pptx", ".epub", "/index.html"})
            EXPECT_THAT(output_.files(), testing::Contains(std::string("document") + ending)) << name;
        EXPECT_THAT(output_.files(), testing::Not(testing::Contains("index.html"))) << name;
        EXPECT_THAT(Archive(output_.path("document.epub")).bytes("OPS/zo.opf"), HasSubstr(">document<"));
        // The three names share the output name "document", so files left by one turn would
        // satisfy the checks of the next.
        ASSERT_TRUE(QDir(output_.path()).removeRecursively() && QDir().mkpath(output_.path()));
    }
}

TEST_F(ExportedTable, WritesANameAsLongAsItsFolderAllowsAndNoLonger) {
    // 250 bytes in two-byte letters, which the longest of the extensions takes to the most that a name may have.
    const QString stem = QString(125, QChar(0xFC));
    const std::string path = write(stem + ".pdf", numberedPages(1));
    for (const unsigned type : {LUMVEX_DOCX, LUMVEX_XLSX, LUMVEX_PPTX, LUMVEX_EPUB, LUMVEX_HTML})
        EXPECT_EQ(convert(type, path, 1), LUMVEX_DONE) << type;
    const std::string name = stem.toStdString();
    // The comparison is with the whole list, so a temporary file left beside the outputs would
    // fail it.
    EXPECT_EQ(output_.files(),
              (Strings{name + ".docx", name + ".epub", name + ".pptx", name + ".xlsx", name + "/bgimg/bg00001.jpg",
                       name + "/index.html", name + "/page00001.html", name + "/paging.html"}));

    ASSERT_TRUE(QDir(output_.path()).removeRecursively() && QDir().mkpath(output_.path()));
    // One byte more: the input's own name still fits with 255, while ".docx" would need 256. HTML
    // is left out, as its folder takes the bare name of 251 bytes.
    const std::string longer = write(stem + "y.pdf", numberedPages(1));
    for (const unsigned type : {LUMVEX_DOCX, LUMVEX_XLSX, LUMVEX_PPTX, LUMVEX_EPUB})
        EXPECT_EQ(convert(type, longer, 1), LUMVEX_FAILED) << type;
    EXPECT_THAT(output_.files(), IsEmpty());
}

TEST_F(ExportedTable, ConvertsTheListedPagesAfterJobsThatFailed) {
    const std::string path = write("a.pdf", numberedPages(4));
    EXPECT_EQ(convert(LUMVEX_DOCX, path + ".missing", 4), LUMVEX_CANNOT_OPEN);
    // One listed page beyond the last fails the whole job; page 1 is not delivered alone. Such a
    // job ends at progress 100, unlike one whose file cannot be opened, which ends at 0.
    EXPECT_EQ(convert(LUMVEX_DOCX, path, 4, "1,5"), LUMVEX_FAILED);
    EXPECT_EQ(service_->getProgress(), 100);
    // The caller's page count is far above the file's four, and "4-" is open at its end. The job
    // fails although page 4 exists.
    for (const unsigned type : {LUMVEX_DOCX, LUMVEX_XLSX, LUMVEX_PPTX, LUMVEX_EPUB})
        EXPECT_EQ(convert(type, path, 2'000'000'000, "4-"), LUMVEX_FAILED) << type;
    for (const unsigned type : {0, 3, 4, 64, 257})
        EXPECT_EQ(convert(type, path, 4), LUMVEX_FAILED) << type;
    EXPECT_THAT(output_.files(), IsEmpty());
    EXPECT_THAT(temp_.files(), IsEmpty());

    // The list chooses pages and does not order them: "3,1" gives page 1 before page 3.
    EXPECT_EQ(convert(LUMVEX_DOCX, path, 4, "3,1"), LUMVEX_DONE);
    EXPECT_THAT(
        Archive(output_.path("a.docx")).bytes("word/document.xml"),
        testing::AllOf(testing::ContainsRegex("page1.*page3"), Not(HasSubstr("page2")), Not(HasSubstr("page4"))));
}

TEST_F(ExportedTable, LeavesNothingOfAnHtmlJobThatFinishedNoPage) {
    const std::string path = write("a.pdf", numberedPages(2));
    const QString folder = output_.path("a");
    EXPECT_EQ(convert(LUMVEX_HTML, path, 3, "3"), LUMVEX_FAILED);
    EXPECT_FALSE(QFileInfo::exists(folder));

    // The first page cannot be written once its background is, in a folder that was there before.
    ASSERT_TRUE(QDir().mkpath(folder + "/page00001.html"));
    // A folder stands where the page's file should go, so writing it fails. The job takes away
    // what it wrote but not the folder that it found.
    EXPECT_EQ(convert(LUMVEX_HTML, path, 2), LUMVEX_FAILED);
    EXPECT_THAT(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), ElementsAre("page00001.html"));

    // A job that finished a page keeps it, and what it needs.
    ASSERT_TRUE(QDir().rmdir(folder + "/page00001.html") && QDir().mkpath(folder + "/page00002.html"));
    EXPECT_EQ(convert(LUMVEX_HTML, path, 2), LUMVEX_FAILED);
    // Page 2 failed, so its background is gone and there is no paging.html, while page 1 stays
    // with its background and the index.
    EXPECT_THAT(output_.files(), ElementsAre("a/bgimg/bg00001.jpg", "a/index.html", "a/page00001.html"));
}

TEST_F(ExportedTable, LeavesWhatAnHtmlJobThatFinishedNoPageFoundAsItFoundIt) {
    const std::string path = write("a.pdf", numberedPages(2));
    ASSERT_EQ(convert(LUMVEX_HTML, path, 2), LUMVEX_DONE);
    const Strings earlier{"a/bgimg/bg00001.jpg", "a/bgimg/bg00002.jpg", "a/index.html",
                          "a/page00001.html",    "a/page00002.html",    "a/paging.html"};
    ASSERT_EQ(output_.files(), earlier);
    // Each file that the next job would replace says which it is; the page that it writes cannot be written.
    for (const char* name : {"a/bgimg/bg00002.jpg", "a/index.html", "a/paging.html"})
        output_.write(name, name);
    ASSERT_TRUE(QFile::remove(output_.path("a/page00002.html")) && QDir().mkpath(output_.path("a/page00002.html")));

    EXPECT_EQ(convert(LUMVEX_HTML, path, 2, "2"), LUMVEX_FAILED);
    // The list of files names no folders, so page00002.html, now an empty folder, drops out of it.
    // The files of page 1 must still be there.
    Strings found = earlier;
    found.erase(std::ranges::find(found, "a/page00002.html"));
    EXPECT_EQ(output_.files(), found);
    // Each of these files holds its own name as text, so equal contents show that the earlier
    // version is in place after the failure.
    for (const char* name : {"a/bgimg/bg00002.jpg", "a/index.html", "a/paging.html"})
        EXPECT_EQ(readFile(output_.path(name)), name);
}

TEST_F(ExportedTable, AnswersBadArgumentsWithItsFailureResults) {
    const std::string path = write("a.pdf", numberedPages(1));
    const std::string out = output_.path().toStdString();
    EXPECT_FALSE(CreateLumvexService(nullptr));
    FreeLumvexService(nullptr);
    EXPECT_EQ(service_->getDocInfo(service_, nullptr).ok, 0);
    EXPECT_FALSE(service_->renderPage(service_, nullptr, 1, "", "", &width_, &height_));
    EXPECT_FALSE(service_->renderPage(service_, path.c_str(), 1, "", "", nullptr, &height_));
    EXPECT_EQ(service_->checkDocument(nullptr, path.c_str(), ""), -1);
    EXPECT_EQ(service_->checkDocument(service_, nullptr, ""), -1);
    EXPECT_EQ(service_->checkDocument(service_, path.c_str(), nullptr), -1);
    EXPECT_EQ(service_->convert(nullptr, LUMVEX_DOCX, path.c_str(), out.c_str(), 1, "1"), LUMVEX_FAILED);
    EXPECT_EQ(service_->convert(service_, LUMVEX_DOCX, nullptr, out.c_str(), 1, "1"), LUMVEX_FAILED);
    EXPECT_EQ(service_->convert(service_, LUMVEX_DOCX, path.c_str(), nullptr, 1, "1"), LUMVEX_FAILED);
    EXPECT_EQ(service_->convert(service_, LUMVEX_DOCX, path.c_str(), out.c_str(), 1, nullptr), LUMVEX_FAILED);
    // Repeated slashes mean the same as one, so this path names the real file and its length alone
    // makes the job fail. The answer is LUMVEX_FAILED, not LUMVEX_CANNOT_OPEN.
    EXPECT_EQ(convert(LUMVEX_DOCX, std::string(1024, '/') + path, 1), LUMVEX_FAILED);
    EXPECT_EQ(convert(LUMVEX_DOCX, path, 1, std::string(1023, ' ') + "1"), LUMVEX_FAILED);
    EXPECT_THAT(output_.files(), IsEmpty());
}

TEST_F(ExportedTable, ShowsRisingProgressToAnotherThread) {
    const std::string path = write("a.pdf", numberedPages(20));
    ASSERT_EQ(convert(LUMVEX_DOCX, path + ".missing", 1), LUMVEX_CANNOT_OPEN);  // leaves the progress at 0
    EXPECT_TRUE(service_->setCancel(7)) << "a request before the job is forgotten";

    auto job = std::async(std::launch::async, [&] { return convert(LUMVEX_DOCX, path, 20); });
    std::vector<int> seen;
    while (job.wait_for(std::chrono::microseconds(100)) != std::future_status::ready)
        seen.push_back(service_->getProgress());
    EXPECT_EQ(job.get(), LUMVEX_DONE);
    // Equal neighbours are fine. The start from 0 matters: a 100 left by an earlier job, sampled
    // before this one begins, would break the order.
    EXPECT_TRUE(std::ranges::is_sorted(seen));
    EXPECT_THAT(seen, testing::Contains(testing::AllOf(testing::Gt(0), testing::Lt(90))));
    EXPECT_EQ(service_->getProgress(), 100);
}

TEST_F(ExportedTable, StopsWhenAnotherThreadCancels) {
    const std::string path = write("a.pdf", numberedPages(900));
    for (const unsigned type : {LUMVEX_DOCX, LUMVEX_XLSX, LUMVEX_PPTX, LUMVEX_EPUB}) {
        auto job = std::async(std::launch::async, [&] { return convert(type, path, 900); });
        while (job.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) {
            // A request made before the job starts is forgotten, so this waits for progress that a
            // running job shows and then repeats the request about once a millisecond until the
            // job ends.
            if (const int progress = service_->getProgress(); progress > 0 && progress < 100)
                service_->setCancel(1);
        }
        EXPECT_EQ(job.get(), LUMVEX_CANCELLED) << type;
        EXPECT_EQ(service_->getCancel(), 1);
        EXPECT_THAT(output_.files(), IsEmpty());
        EXPECT_THAT(temp_.files(), IsEmpty());
    }
    // setCancel answers with the new state. The cancelled jobs above left the flag set, and it is
    // cleared here.
    EXPECT_FALSE(service_->setCancel(0));
    EXPECT_EQ(service_->getCancel(), 0);
}

TEST_F(ExportedTable, StopsForACancelWhileALargePageIsWritten) {
    // A hundred thousand runs, which take the optimised library a second or two.
    const std::string large = write("large.pdf", pageOfRuns(250 / kSlowdown, 400));
    const std::string small = write("small.pdf", numberedPages(1));
    const std::pair<int, const char*> moments[] = {{72, "laid out and put into the document"}, {90, "saved"}};
    for (const unsigned type : {LUMVEX_DOCX, LUMVEX_EPUB}) {
        for (const auto& [progress, what] : moments) {
            ASSERT_EQ(convert(type, large + ".missing", 1), LUMVEX_CANNOT_OPEN);  // leaves the progress at 0
            auto job = std::async(std::launch::async, [&] { return convert(type, large, 1); });
            // The loop also ends when the job does, so a job that finishes early fails the check
            // below instead of hanging the test.
            while (job.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready &&
                   service_->getProgress() < progress) {
            }
            service_->setCancel(1);
            EXPECT_EQ(job.get(), LUMVEX_CANCELLED) << type << ", while the page is " << what;
            EXPECT_EQ(convert(type, small, 1), LUMVEX_DONE) << type;
        }
    }
    // How soon a job stops after the request is a matter of the flags that the writers read within a page, which their
    // own tests count.
    EXPECT_THAT(output_.files(), ElementsAre("small.docx", "small.epub"));
}

TEST_F(ExportedTable, LeavesAWholeFileOrNoneWhenACancelComesAsTheSaveEnds) {
    const std::string path = write("a.pdf", numberedPages(20));
    for (const auto& [type, name] : {std::pair{LUMVEX_DOCX, "a.docx"},
                                     {LUMVEX_XLSX, "a.xlsx"},
                                     {LUMVEX_PPTX, "a.pptx"},
                                     {LUMVEX_EPUB, "a.epub"}}) {
        const QString target = output_.path(name);
        auto job = std::async(std::launch::async, [&] { return convert(type, path, 20); });
        // The file appears as the save ends, a moment before the job does: too late to stop the save.
        while (job.wait_for(std::chrono::microseconds(100)) != std::future_status::ready && !QFile::exists(target)) {
        }
        service_->setCancel(1);
        const int result = job.get();
        // Either result is right, since the request races with the end of the save. The result and
        // the file must agree, though: a file has to be whole, and without a file the job must say
        // that it was cancelled.
        EXPECT_THAT(result, testing::AnyOf(LUMVEX_DONE, LUMVEX_CANCELLED)) << name;
        if (QFile::exists(target))
            EXPECT_EQ(Archive(target).faults(), std::vector<std::string>{}) << name;
        else
            EXPECT_EQ(result, LUMVEX_CANCELLED) << name;
        QFile::remove(target);
    }
}

TEST_F(ExportedTable, CanBeFreedAndCreatedAgain) {
    EXPECT_FALSE(QDir(temp_.path()).isEmpty());
    FreeLumvexService(service_);
    EXPECT_TRUE(QDir(temp_.path()).isEmpty());

    // Capturing begins before the creation, because that is when the service prints the path of
    // its temporary folder.
    testing::internal::CaptureStdout();
    service_ = CreateLumvexService(RESOURCE_DIR);
    EXPECT_THAT(testing::internal::GetCapturedStdout(), testing::MatchesRegex("tempPath: /.*/pdf_convert/\n"));
    EXPECT_EQ(convert(LUMVEX_PPTX, write("a.pdf", numberedPages(1)), 1), LUMVEX_DONE);
}

TEST_F(ExportedTable, NamesAResourceFolderThatDoesNotExistAndStartsAllTheSame) {
    const std::string file = input_.write("resources", "").toStdString();
    const std::pair<std::string, std::string> cases[] = {
        {RESOURCE_DIR, ""},
        {"~/lumvex/share/lumvex", "error: no resource folder: ~/lumvex/share/lumvex\n"},  // C expands no "~"
        {file, "error: no resource folder: " + file + "\n"},
        {"", "error: no resource folder: \n"},
    };
    for (const auto& [folder, errors] : cases) {
        FreeLumvexService(service_);
        testing::internal::CaptureStderr();
        service_ = CreateLumvexService(folder.c_str());
        EXPECT_EQ(testing::internal::GetCapturedStderr(), errors) << folder;
        ASSERT_NE(service_, nullptr) << folder;
        // A wrong resource folder is reported but does not stop this conversion.
        EXPECT_EQ(convert(LUMVEX_DOCX, write("a.pdf", numberedPages(1)), 1), LUMVEX_DONE) << folder;
    }
}

TEST(SharedLibrary, ExportsItsTwoFunctionsAndNothingElse) {
    QProcess nm;
    // -D reads the dynamic symbols, --defined-only drops what the library imports, and
    // --just-symbols leaves bare names. nm sorts them by name, which fixes the order below.
    nm.start("nm", {"-D", "--defined-only", "--just-symbols", SHARED_LIBRARY});
    ASSERT_TRUE(nm.waitForFinished());
    EXPECT_EQ(nm.readAllStandardOutput().toStdString(), "CreateLumvexService\nFreeLumvexService\n");
}

}  // namespace
}  // namespace lumvex::test
