/*
 * Runs the example command-line program as a separate process in a temporary folder and checks its
 * exit status, output and error text. Each run goes through start, which writes the input PDF and
 * launches the program without waiting, and then outcome, which waits for the end and collects the
 * results. A test must call outcome before it starts the program again, because both runs share
 * one QProcess.
 */
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <csignal>

#include <gmock/gmock.h>

#include "support/files.h"
#include "support/pdf_builder.h"

namespace lumvex::test {
namespace {

class ExampleHost : public testing::Test {
protected:
    void start(int pageCount, const QStringList& arguments, const QString& input = "a.pdf") {
        PdfBuilder pdf;
        for (int i = 0; i < pageCount; ++i)
            pdf.addPage({showText(20, 100, "text") + fillRect(0, 0, 300, 190)});
        folder_.write(input, pdf.bytes());
        // Relative paths in the arguments, and in what the program prints, refer to this folder.
        host_.setWorkingDirectory(folder_.path());
        host_.start(EXAMPLE_HOST, arguments);
    }

    /// The exit status, standard output and standard error.
    std::tuple<int, std::string, std::string> outcome() {
        EXPECT_TRUE(host_.waitForFinished());
        return {host_.exitCode(), host_.readAllStandardOutput().toStdString(),
                host_.readAllStandardError().toStdString()};
    }

    TempDir folder_;
    QProcess host_;
};

TEST_F(ExampleHost, PrintsThePathOfItsOutputAndNothingElse) {
    start(2, {"a.pdf", "--to", "docx"});
    EXPECT_EQ(outcome(), std::tuple(0, "a.docx\n", ""));
    // Options may come before the input, and the missing output folders are created.
    start(2, {"--pages", "2", "--out", "new/folder", "--to", "html", "a.pdf"});
    EXPECT_EQ(outcome(), std::tuple(0, "new/folder/a/index.html\n", ""));
    EXPECT_THAT(folder_.files(), testing::IsSupersetOf({"a.docx", "new/folder/a/page00002.html"}));
    EXPECT_THAT(folder_.files(), testing::Not(testing::Contains("new/folder/a/page00001.html")));
}

TEST_F(ExampleHost, PrintsWhatTheLibraryWroteForANameWithoutAStem) {
    // None of these names leaves anything before the extension, so the output is called
    // "document".
    for (const QString input : {".pdf", "..pdf", "..."}) {
        for (const auto& [format, output] :
             {std::pair("docx", "out/document.docx"), {"html", "out/document/index.html"}}) {
            start(1, {"./" + input, "--to", format, "--out", "out"}, input);
            EXPECT_EQ(outcome(), std::tuple(0, output + std::string("\n"), "")) << input.toStdString();
            EXPECT_TRUE(QFileInfo(folder_.path(output)).isFile()) << output;
        }
    }
}

TEST_F(ExampleHost, SaysInOneLineWhyItHasFailed) {
    // The longest input that the file system allows, whose document would need one byte more.
    const QString kLongest = QString(251, 'y') + ".pdf";
    // Status 2 means wrong usage and 1 a failed conversion. Page 3 is refused because the document
    // has two pages.
    const struct {
        QStringList arguments;
        int status;
        std::string reason;
    } cases[] = {
        {{"a.pdf", "--to", "odt"}, 2, "usage: "},
        {{"a.pdf", "--to"}, 2, "usage: "},
        {{"b.pdf", "--to", "docx"}, 1, "cannot read b.pdf"},
        {{"/dev/null", "--to", "docx"}, 1, "not a PDF file"},
        {{"a.pdf", "--to", "docx", "--pages", "1,3"}, 1, "1,3"},
        {{"a.pdf", "--to", "docx", "--out", "a.pdf/below"}, 1, "cannot create a.pdf/below"},
        {{"a.pdf", "--to", "docx", "--out", "/proc"}, 1, "cannot write to /proc"},
        {{kLongest, "--to", "docx"}, 1, "cannot write \\./y+\\.docx: the name is too long"},
    };
    for (const auto& c : cases) {
        start(2, c.arguments, c.arguments.front() == kLongest ? kLongest : "a.pdf");
        EXPECT_THAT(
            outcome(),
            testing::FieldsAre(c.status, "", testing::MatchesRegex("lumvex-convert: [^\n]*" + c.reason + "[^\n]*\n")));
    }
}

TEST_F(ExampleHost, CancelsOnAnInterrupt) {
    // The many pages keep the program busy long enough to be interrupted.
    start(2000, {"a.pdf", "--to", "html"});
    // Waits up to about 30 seconds for the first output, so that the signal arrives during the
    // conversion.
    for (int waited = 0; !QFileInfo::exists(folder_.path("a/index.html")) && waited < 30'000; ++waited)
        QThread::msleep(1);
    // The id is 0 once the process has ended, and kill with 0 would signal the test's own process
    // group.
    ASSERT_GT(host_.processId(), 0);
    kill(static_cast<pid_t>(host_.processId()), SIGINT);
    EXPECT_EQ(outcome(), std::tuple(128 + SIGINT, "", "lumvex-convert: cancelled\n"));
}

}  // namespace
}  // namespace lumvex::test
