/*
 * Routes the stages of a job to the writer for its output type: begin, each page, end and release.
 * `pageList_` has to be filled before the output begins, since its size and first page go to the
 * writers. What the HTML branch does to the output folder is noted in `outputChanges_`, so
 * releasing the output can take it back.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "pdf/error.h"
#include "service/engine.h"
#include "service/image_formats.h"

namespace lumvex {

using enum OutputType;

bool CConvertEngine::beginOutput(const ConvertRequest& request, const ConvertOptions& options) {
    const int count = static_cast<int>(pageList_.size());
    switch (request.outputType) {
        case Docx: facade_.createDocx(count); return true;
        case Pptx: facade_.createPptx(count); return true;
        case Xlsx: facade_.createXlsx(request.outputPath, count, options.sheetPerPage); return true;
        case Html: {
            // `mkdir` also fails where the folder already exists, so that is an error only if no
            // folder is there. Only a folder made here is noted, which keeps an undo from removing
            // one that the user already had.
            if (QDir().mkdir(request.outputPath)) {
                outputChanges_.made(request.outputPath);
            } else if (!QFileInfo(request.outputPath).isDir()) {
                printError("cannot create folder " + request.outputPath);
                return false;
            }
            // The index replaces an earlier job's, whose list of pages the writer deletes.
            const QDir folder(request.outputPath);
            const QString index = folder.filePath(CHtmlWriter::kIndexFile);
            if (!outputChanges_.setAside(index) || !outputChanges_.setAside(folder.filePath(CHtmlWriter::kPagingFile)))
                return false;
            // Noted before it is written, so that an undo also removes an index that `writeIndex`
            // left unfinished. The undo deletes it before it moves the earlier index back to the
            // same name.
            outputChanges_.made(index);
            return html_.writeIndex(request.outputPath, pageList_.front());
        }
        case Epub:
            if (!epub_.create(count, !options.noCover, options.coverPath))
                return false;
            setEpubMetadata(request);
            return true;
        case PageImages: return isImageFormat(options.imageFormat);
        case Text: return textFile_.open(request.outputPath, "wb");
        // A type without a case has nothing to prepare here, but `convertPage` then refuses its
        // pages.
        default: return true;
    }
}

bool CConvertEngine::convertPage(const ConvertRequest& request, int position, int page, const ConvertOptions& options) {
    switch (request.outputType) {
        case Docx:
        case Pptx: return convertPageToOffice(position, page, options, request.outputType);
        case Xlsx: return convertPageToXlsx(position, page, options);
        case Html: return convertPageToHtml(request, page, options);
        case Epub: return convertPageToEpub(position, page, options);
        case PageImages: return convertPageToImage(request, page, options);
        case Text: return convertPageToText(page, options);
        default: return false;
    }
}

bool CConvertEngine::endOutput(const ConvertRequest& request) {
    switch (request.outputType) {
        case Docx: return facade_.saveDocx(request.outputPath);
        case Pptx: return facade_.savePptx(request.outputPath);
        case Xlsx: return facade_.saveXlsx();
        case Html: return html_.writePaging(request.outputPath);
        case Epub: return epub_.save(request.outputPath);
        case Text: return textFile_.close();
        default: return true;
    }
}

// Lets go of every writer whatever the output type was, so the caller need not know how far the
// job came. The undo takes back only what was noted since the last `keep()`.
void CConvertEngine::releaseOutput() {
    facade_.discard();
    epub_.discard();
    sheet_ = {};
    textFile_.close();
    outputChanges_.undo();
}

}  // namespace lumvex
