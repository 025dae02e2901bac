#include <QRegularExpression>
#include <QStringList>

#include "base/utf8.h"
#include "pdf/document.h"
#include "pdf/document_language.h"
#include "service/engine.h"

namespace lumvex {
namespace {

constexpr size_t kMaxValueBytes = 255;

/// "D:19990412093000" as "1999-04-12". A date may end after its year or its month.
QString isoDateOf(const QString& pdfDate) {
    static const QRegularExpression kDate(R"(^D:(\d{4})(?:(0[1-9]|1[0-2])(0[1-9]|[12]\d|3[01])?)?)");
    return kDate.match(pdfDate).capturedTexts().mid(1).join('-');
}

}  // namespace

void CConvertEngine::setEpubMetadata(const ConvertRequest& request) {
    const auto info = [this](const char* key) {
        return QString::fromStdString(utf16ToUtf8(readInfoEntry(document_, key), kMaxValueBytes));
    };
    for (const char* key : {"Title", "Author", "Subject"})
        epub_.setMetadata(key, info(key));

    QStringList makers{info("Creator"), info("Producer")};
    makers.removeAll({});
    epub_.setMetadata("Contributor", makers.join(", "));
    epub_.setMetadata("CreationDate", isoDateOf(info("CreationDate")));
    epub_.setLanguage(readDocumentLanguage(document_));
    // Only the extension goes: "Licence v2.1 final.pdf" is "Licence v2.1 final".
    epub_.setDocTitle(request.baseName);
    epub_.setIdentifier(request.inputPath, pageList_);
}

}  // namespace lumvex
