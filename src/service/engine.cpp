/*
 * Runs one conversion at a time: it opens the document, converts the listed pages, saves the
 * output and clears up. Errors travel as exceptions to the nearest guard, which turns them into
 * false, so clean-up follows a failed job too. Requests to stop are polled between the steps. The
 * context, the document and the canvas are created for a job and dropped at its end, while the
 * engine itself stays usable.
 */
#include "service/engine.h"

#include <QFileInfo>
#include <cstdio>
#include <exception>

#include "base/file_system.h"
#include "base/job_state.h"
#include "base/utf8.h"
#include "pdf/cmap_table.h"
#include "pdf/document.h"
#include "service/page_list.h"

namespace lumvex {
namespace {

constexpr ProgressWindow kPagesWindow = {0, 90};
// Saving gets the last tenth of the progress.
constexpr ProgressWindow kSaveWindow = {90, 100};

/// The result of `step`, or false when it throws. The reason ends up on standard error.
bool succeeds(const auto& step) {
    try {
        return step();
    } catch (const PdfError&) {
        // Prints nothing itself, unlike the handler below.
        return false;
    } catch (const std::exception& error) {
        printError(error.what());
        return false;
    }
}

}  // namespace

CConvertEngine::CConvertEngine(QString resourceDir) : resourceDir_(std::move(resourceDir)) {
    // Without its character maps, the text of a file that names a predefined CJK map without embedding its fonts
    // comes out garbled, and nothing else would say why.
    if (!QFileInfo(resourceDir_).isDir())
        printError("no resource folder: " + resourceDir_);
    // Needs `resourceDir_`, and runs even when the folder is missing.
    loadCMapPlugins();
    std::printf("tempPath: %s\n", qUtf8Printable(makeTempDir()));
}

ConvertResult CConvertEngine::convertDocument(const ConvertRequest& request, const ConvertOptions& options) {
    // Comes before anything that asks whether the job is cancelled.
    resetJobState();
    context_ = newContext();
    if (!context_)
        return ConvertResult::Failed;
    if (!openDocument(request.inputPath, request.password)) {
        // The document may already be open when its password fails, so it has to be closed here
        // too.
        closeDocument();
        return ConvertResult::CannotOpen;
    }

    // The guard keeps exceptions inside, so the clean-up below runs however the job ends.
    const bool done = succeeds([&] { return runJob(request, options); });
    releaseOutput();
    closeDocument();
    workFolder_.clear();
    // Progress reaches 100 for failed and cancelled jobs as well.
    setJobProgress(kSaveWindow.end);
    // Asked first, because `runJob` also returns false for a stopped job, which would otherwise
    // count as failed.
    if (isCancelled())
        return ConvertResult::Cancelled;
    return done ? ConvertResult::Done : ConvertResult::Failed;
}

int CConvertEngine::checkDocument(const QString& path, const QByteArray& password) {
    // Stays -1 when the context, the opening or the counting fails.
    int pageCount = -1;
    context_ = newContext();
    if (context_ && openDocument(path, password)) {
        // The result can be ignored, as a failure leaves `pageCount` untouched.
        succeeds([&] {
            pageCount = countPages(document_);
            return true;
        });
    }
    closeDocument();
    return pageCount;
}

QString CConvertEngine::makeTempDir() {
    const QString path = workFolder_.ensure();
    // Published on each call, so the writers follow a folder that had to be created anew.
    CDocumentFacade::setTempPath(path);
    return path;
}

void CConvertEngine::loadCMapPlugins() {
    addCMapPlugins(resourceDir_ + "/cmap/");
}

bool CConvertEngine::openDocument(const QString& path, const QByteArray& password) {
    fz_context* context = context_.get();
    return succeeds([&] {
        // Replaces the library's error with one that names the path.
        try {
            document_ = openPdf(context, path);
        } catch (const PdfError&) {
            raiseError("cannot open document: " + path);
        }
        // A document that needs no password opens whatever password is given. MuPDF returns 0 when
        // authentication fails.
        if (callPdf(context, fz_needs_password, document_.get()) &&
            !callPdf(context, fz_authenticate_password, document_.get(), password.constData()))
            raiseError("cannot authenticate password: " + path);
        return true;
    });
}

void CConvertEngine::closeDocument() {
    // The canvas and the document go before the context, because MuPDF needs a live context to
    // drop its objects.
    canvas_ = {};
    document_ = {};
    context_.reset();
}

bool CConvertEngine::runJob(const ConvertRequest& request, const ConvertOptions& options) {
    // Every output lands in the host's folder, which the job does not create.
    if (const QString folder = QFileInfo(request.outputPath).path(); !QFileInfo(folder).isDir())
        raiseError("no output folder: " + folder);
    // Checked before the first page, so that a long job does not fail only at saving.
    if (!fileNameFits(request.outputPath))
        raiseError("name too long: " + request.outputPath);
    // Needs the open document for its real page count.
    pageList_ = parsePageList(viewOf(request.pageList), request.pageCount, countPages(document_));
    if (pageList_.empty())
        raiseError("no page list: " + QString::fromUtf8(request.pageList).section(',', 0, 0));
    // The folder has to exist before the output begins, and the `||` skips `beginOutput` when it
    // does not.
    if (makeTempDir().isEmpty() || !beginOutput(request, options))
        raiseError("convert error at start.");

    bool complete = true;
    const int count = static_cast<int>(pageList_.size());
    for (int i = 0; i < count && !isCancelled(); ++i) {
        // A page's window ends where the next one starts, both being computed by the same formula,
        // so progress has no gaps.
        const ProgressWindow window = {kPagesWindow.after(i, count), kPagesWindow.after(i + 1, count)};
        setProgressWindow(window);
        const bool converted = succeeds([&] { return convertPage(request, i + 1, pageList_[i], options); });
        // Set after a failed page too, as a text job carries on from there.
        setJobProgress(window.end);
        if (converted)
            continue;
        printError(QString("convert error at %1 page").arg(pageList_[i]));
        // The pages of a text file do not depend on each other, so the others are still worth having.
        if (request.outputType != OutputType::Text)
            return false;
        // The remaining text is still saved, but the job as a whole reports failure.
        complete = false;
    }
    // A stopped job does not reach `endOutput`; `releaseOutput` drops what is unsaved.
    if (isCancelled())
        return false;

    setProgressWindow(kSaveWindow);
    if (endOutput(request))
        return complete;
    // A stop during saving also gives false, and only a real failure deserves an error line.
    if (!isCancelled())
        raiseError("cannot save " + request.outputPath);
    return false;
}

}  // namespace lumvex
