#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "base/file_stream.h"
#include "epub/epub_writer.h"
#include "facade/document_facade.h"
#include "html/html_writer.h"
#include "page/page_block.h"
#include "pdf/handles.h"
#include "service/output_changes.h"
#include "service/page_canvas.h"
#include "service/page_extraction.h"
#include "service/request.h"
#include "service/work_folder.h"

namespace lumvex {

/// Runs conversions, one at a time in a process, on the calling thread. It reports progress and notices a request to
/// stop through the state in "base/job_state.h".
class CConvertEngine {
public:
    /// Loads the CMap plug-ins of the resource directory, creates the work folder and prints its path. A resource
    /// directory that does not exist is named in an error line, and the engine goes on without its plug-ins.
    explicit CConvertEngine(QString resourceDir);

    /// Runs one job. However it ends, the work folder is empty afterwards and the engine is ready for the next.
    ConvertResult convertDocument(const ConvertRequest& request, const ConvertOptions& options);

    /// The number of pages, or -1 when the document does not open with this password.
    int checkDocument(const QString& path, const QByteArray& password);

    /// The work folder with a closing "/", created anew if someone has removed it, and published to the writers. Empty
    /// when it cannot be created.
    QString makeTempDir();

private:
    // engine.cpp: the job loop
    void loadCMapPlugins();
    bool openDocument(const QString& path, const QByteArray& password);
    void closeDocument();
    bool runJob(const ConvertRequest& request, const ConvertOptions& options);

    // output.cpp: what depends on the output type. These and the drivers fail by returning false or by throwing.
    bool beginOutput(const ConvertRequest& request, const ConvertOptions& options);
    /// `position` is the place of `page` in the page list. Both count from 1.
    bool convertPage(const ConvertRequest& request, int position, int page, const ConvertOptions& options);
    bool endOutput(const ConvertRequest& request);
    /// Drops what a job has left unsaved, and undoes what it has done to the output folder that no finished page uses.
    void releaseOutput();

    // The page drivers, each in a file named after its output.
    bool convertPageToOffice(int position, int page, const ConvertOptions& options, OutputType type);
    bool convertPageToXlsx(int position, int page, const ConvertOptions& options);
    bool convertPageToHtml(const ConvertRequest& request, int page, const ConvertOptions& options);
    bool convertPageToEpub(int position, int page, const ConvertOptions& options);
    bool convertPageToImage(const ConvertRequest& request, int page, const ConvertOptions& options);
    bool convertPageToText(int page, const ConvertOptions& options);

    // epub_metadata.cpp
    /// Gives the book the document's information, a title from the input's base name and an identifier from its bytes
    /// and the page list.
    void setEpubMetadata(const ConvertRequest& request);

    // driver_steps.cpp: what the drivers share
    PageData extractPage(int page, const ExtractOptions& options);
    /// Stamps the canvas if the options ask for a watermark.
    void stampWatermark(const ConvertOptions& options);
    /// Saves the canvas in the work folder, as a picture that covers the page.
    ImageRegion saveBackground(const QString& fileName = "temp.jpg");
    /// Move the progress through the page's window once the page is extracted, and once its lines are cleaned. With
    /// `regionText` the regions take most of the window. False when the job has been cancelled meanwhile.
    [[nodiscard]] static bool reportExtracted(bool regionText, const QList<ImageRegion>& regions);
    static void reportCleaned(bool regionText);

    QString resourceDir_;
    WorkFolder workFolder_;
    CDocumentFacade facade_;
    CHtmlWriter html_;
    CEpubWriter epub_;

    // These live for one job.
    ContextHandle context_;
    DocumentHandle document_;
    PageCanvas canvas_;
    std::vector<int> pageList_;
    PageBlock sheet_;  ///< the pages that are stacked so far for the next sheet
    /// What the job has done to its output folder that no finished page uses yet: an HTML job that finishes no page
    /// leaves the folder as it was, as a job in any other format does not touch its target.
    OutputChanges outputChanges_;
    CFileStream textFile_;
};

}  // namespace lumvex
