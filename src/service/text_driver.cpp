/*
 * Writes one page as UTF-16 little-endian text. The page's lines are extracted, cleaned of blank
 * and duplicate spans, joined into one string that closes with a ruled page number, then encoded
 * and written to the text file.
 */
#include <QtEndian>

#include "base/job_state.h"
#include "base/utf8.h"
#include "layout/span_cleanup.h"
#include "service/engine.h"

namespace lumvex {
namespace {

QString textOfPage(const QList<TextLine>& lines, int page) {
    const QString lineEnd = "\r\n";
    QString text;
    // A page that a request to stop cuts short still ends with its separator.
    for (const TextLine& line : lines) {
        if (isCancelled())
            break;
        for (const TextSpan& span : line.spans) {
            if (isCancelled())
                break;
            text += span.text;
        }
        text += lineEnd;
    }
    constexpr int kRuleLength = 53;
    const QString rule(kRuleLength, '-');
    return text + rule + "Page " + QString::number(page) + rule + lineEnd;
}

QByteArray toUtf16LittleEndian(const QString& text) {
    // Two bytes for each UTF-16 unit, so three units fill six bytes.
    QByteArray bytes(text.size() * static_cast<int>(sizeof(char16_t)), Qt::Uninitialized);
    qToLittleEndian<quint16>(text.utf16(), text.size(), bytes.data());
    return bytes;
}

}  // namespace

bool CConvertEngine::convertPageToText(int page, const ConvertOptions& options) {
    PageData data = extractPage(page, {.collectRegions = options.regionText, .paintBackground = false});
    if (!reportExtracted(options.regionText, data.regions))
        return false;
    removeBlankSpans(data.lines);
    removeDuplicateSpans(data.lines);
    reportCleaned(options.regionText);

    QString text = textOfPage(data.lines, page);
    // Only the start of the file takes the mark, since a later one would land in the middle of the
    // text.
    if (textFile_.tell() == 0)
        text.prepend(QChar::ByteOrderMark);
    // The separator keeps even a blank page from being empty, so a page without text still writes
    // something.
    return textFile_.write(viewOf(toUtf16LittleEndian(text))) > 0;
}

}  // namespace lumvex
