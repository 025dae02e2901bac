/* Lumvex turns PDF files into editable DOCX, XLSX, PPTX, EPUB and HTML. This is its whole interface, for C and C++.
 *
 * Link with -lKY_Vud, or load libKY_Vud.so at run time and look up the two functions at the end of this file.
 *
 *     ServiceTable* service = CreateLumvexService("/usr/local/share/lumvex");
 *     int pages = service->checkDocument(service, "in/report.pdf", "");
 *     if (pages > 0 && service->convert(service, LUMVEX_DOCX, "in/report.pdf", "out", pages, "All") == LUMVEX_DONE)
 *         puts("wrote out/report.docx");
 *     FreeLumvexService(service);
 *
 * Strings   Paths are UTF-8 with "/" between folders. Passwords are bytes. The library keeps no pointer to either.
 * Threads   A process has one service at a time, and the library starts no thread. setCancel, getCancel and
 *           getProgress may be called from any thread at any time, and never block. The other calls run one at a time.
 * Failures  Nothing is thrown. Each call has a failure result, which is also its answer to a null argument that it
 *           needs. The reason goes to standard error in lines that begin with "error: ".
 */
#ifndef LUMVEX_SERVICE_H
#define LUMVEX_SERVICE_H

#include <stdbool.h>

#ifdef __cplusplus
extern "C" {
#endif

/** What `convert` writes into the output folder for "NAME.pdf". A file of that name is replaced. NAME is the input's
 *  name up to its last dot, or "document" where that holds nothing but dots, as for ".pdf", "..pdf" and "...". A NAME
 *  that with its extension is longer than the folder allows fails the job. */
enum LumvexOutputType {
    LUMVEX_DOCX = 1,  /**< NAME.docx, a section for each page */
    LUMVEX_XLSX = 2,  /**< NAME.xlsx, a sheet for each page */
    LUMVEX_PPTX = 8,  /**< NAME.pptx, a slide for each page */
    LUMVEX_HTML = 16, /**< the folder NAME with a file for each page; open its "index.html" */
    LUMVEX_EPUB = 32  /**< NAME.epub, an EPUB 2 book */
};

/** How `convert` has ended. */
enum LumvexConvertResult {
    LUMVEX_FAILED = 2,      /**< a bad argument or page list, a damaged page, or an output that cannot be written */
    LUMVEX_CANNOT_OPEN = 3, /**< the input is missing, is not a PDF file, or needs a password */
    LUMVEX_CANCELLED = 4,   /**< also when the request came too late to stop the save: see `convert` */
    LUMVEX_DONE = 5
};

/** What a document allows. Each field is 1 or 0. One that does not open without a password gives {0, 1, 0, 0, 0, 0}. */
typedef struct DocInfo {
    int ok; /**< the document has opened */
    int encrypted;
    int canPrint;
    int canCopy;
    int canChange;
    int canAddNotes;
} DocInfo;

typedef struct ServiceTable ServiceTable;

struct ServiceTable {
    /** Private to the library. */
    void* engine;

    /** Asks the running job to stop (not 0) or takes the request back (0), and returns the new state. A job clears the
     *  request when it starts. Safe in a signal handler. */
    bool (*setCancel)(int flag);

    /** 1 when a request to stop stands, else 0. */
    int (*getCancel)(void);

    /** The progress of the running or last job, 0 to 100. Pages take it to 90 and saving to 100. It ends at 100 however
     *  the job ends, unless the document did not open. */
    int (*getProgress)(void);

    /** Opens the document without a password and reports its encryption and permissions. */
    DocInfo (*getDocInfo)(ServiceTable* service, const char* path);

    /** Draws the crop box of a page, counted from 1, on white at 150 dpi. A null or empty password is none.
     *
     *  Returns *width x *height pixels of three bytes (red, green, blue), the top row first and without padding.
     *  Release them with free(). Returns null, and leaves *width and *height alone, when the document does not open,
     *  has no such page, or the page is too large to draw. */
    unsigned char* (*renderPage)(ServiceTable* service, const char* path, int page, const char* ownerPassword,
                                 const char* userPassword, int* width, int* height);

    /** The number of pages, or -1 when the document does not open with this password. Pass "" for none. A page tree
     *  that claims more or fewer pages than it holds, or a count that is no positive number, counts the pages that
     *  load, from the first on. */
    int (*checkDocument)(ServiceTable* service, const char* path, const char* password);

    /** Converts a document on the calling thread and returns a LumvexConvertResult.
     *
     *  type       a LumvexOutputType
     *  inputPath  a PDF file that opens without a password; its name up to the last "." names the output
     *  outputDir  an existing folder
     *  pageCount  the number of pages, from checkDocument; it bounds the page list, and a page that the document
     *             lacks fails the job
     *  pageList   items separated by commas: "All", "3", "2-5", or "7-" for page 7 to the last. "-7" means the same as
     *             "7-", and "-" is the last page. Pages are converted once each, in rising order. One bad item fails
     *             the job.
     *
     *  The input and the output path may each have 1023 UTF-16 units, the page list 1023 bytes. A job that fails writes
     *  no file, and nor does one that is cancelled before its save ends, except that an HTML job keeps the pages it has
     *  finished; one that finishes none leaves its folder as it found it, an earlier job's pages and index included. A
     *  request to stop that comes as the save ends is too late for it: the job gives 4, and the file is there and
     *  whole. */
    int (*convert)(ServiceTable* service, unsigned type, const char* inputPath, const char* outputDir, int pageCount,
                   const char* pageList);
};

/** Starts the service, or returns null.
 *
 *  `resourceDir` is the folder that comes with the library ("share/lumvex" when installed), as a path that is used as
 *  it stands: "~" and "$HOME" are not expanded. Without its "cmap" folder, the text of many Chinese, Japanese and
 *  Korean files cannot be read. A folder that does not exist is named on standard error as
 *  "error: no resource folder: PATH", and the service starts without it.
 *
 *  Work files go into a private folder below $TMPDIR or /tmp, which is printed to standard output as "tempPath: ...".
 *  Qt's codec for the locale becomes UTF-8 for the whole process. */
ServiceTable* CreateLumvexService(const char* resourceDir);

/** Ends the service and removes its work folder. No job may be running. Null is ignored. */
void FreeLumvexService(ServiceTable* service);

#ifdef __cplusplus
}
#endif

#endif
