#include <QtEndian>

#include "base/utf8.h"
#include "layout/span_cleanup.h"
#include "service/engine.h"

namespace lumvex {
namespace {

QString textOfPage(const QList<TextLine>& lines, int page) {
    const QString lineEnd = "\r\n";
    QString text;
    for (const TextLine& line : lines) {
        for (const TextSpan& span : line.spans)
            text += span.text;
        text += lineEnd;
    }
    constexpr int kRuleLength = 53;
    const QString rule(kRuleLength, '-');
    return text + rule + "Page " + QString::number(page) + rule + lineEnd;
}

QByteArray toUtf16LittleEndian(const QString& text) {
    QByteArray bytes(text.size() * static_cast<int>(sizeof(char16_t)), Qt::Uninitialized);
    qToLittleEndian<quint16>(text.utf16(), text.size(), bytes.data());
    return bytes;
}

}  // namespace

bool CConvertEngine::convertPageToText(int page, const ConvertOptions& options) {
    PageData data = extractPage(page, {.collectRegions = options.regionText, .paintBackground = false});
    reportExtracted(options);
    removeBlankSpans(data.lines);
    removeDuplicateSpans(data.lines);
    reportCleaned(options);

    QString text = textOfPage(data.lines, page);
    if (textFile_.tell() == 0)
        text.prepend(QChar::ByteOrderMark);
    return textFile_.write(viewOf(toUtf16LittleEndian(text))) > 0;
}

}  // namespace lumvex
