#pragma once

#include <QString>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/data_stream.h"
#include "ooxml/namespaces.h"
#include "ooxml/xml_document.h"

namespace lumvex {

/// A registered part: its name in the archive and the work file that holds its bytes.
struct COgXmlPartName {
    std::string name{};
    QString workFile{};
};

/// Gathers the parts of one output as work files and zips them in the order of their registration.
///
/// A failure sticks: after a part has failed, or once the job is cancelled, no further part is written and `saveAs`
/// fails. So a writer lists its parts without checking each one. All work files go with the package.
///
/// A work file is named after the last component of its part's name, which must differ from part to part.
class COgXmlPackage {
public:
    /// `workDir` ends with a separator.
    explicit COgXmlPackage(QString workDir) : workDir_(std::move(workDir)) {}
    ~COgXmlPackage() { removeParts(); }

    /// Writes an XML part. `build` gets the root element to fill; it returns nothing, or false to fail the part.
    ///
    ///     package.writeXmlPart("word/webSettings.xml", "w:webSettings", {xmlns::kR, xmlns::kW},
    ///                          [](COgXmlElement& root) { root.addEmpty("w:optimizeForBrowser"); });
    template <std::invocable<COgXmlElement&> Build>
    void writeXmlPart(std::string_view name, std::string_view rootName, XmlAttributes rootAttributes, Build build);
    /// Writes an XML part that is nothing but its root.
    void writeXmlPart(std::string_view name, std::string_view rootName, XmlAttributes rootAttributes);
    /// Writes a part of exactly these bytes.
    void writePart(std::string_view name, std::string_view bytes);
    /// Registers a finished file as a part. The package deletes the file in the end.
    void addFilePart(std::string_view name, const QString& path);

    /// Registers a part and opens its work file. The stream lives until `closePart`; null when the package has failed.
    CDataStream* addPart(std::string_view name);
    /// Closes the open part. The package fails unless the part was `complete` and its file closes cleanly.
    void closePart(bool complete);

    void fail() { failed_ = true; }
    bool hasFailed() const { return failed_; }

    /// Builds the archive at `archivePath` and moves it to `finalPath`. No other file remains, whatever the result.
    [[nodiscard]] bool saveAs(const QString& archivePath, const QString& finalPath);
    /// Deletes every work file and forgets the parts.
    void removeParts();

private:
    QString workDir_;
    std::vector<COgXmlPartName> parts_;
    std::optional<CDataStream> openPart_;
    COgXmlDocument document_;
    bool failed_ = false;
};

template <std::invocable<COgXmlElement&> Build>
void COgXmlPackage::writeXmlPart(std::string_view name, std::string_view rootName, XmlAttributes rootAttributes,
                                 Build build) {
    CDataStream* output = addPart(name);
    if (!output)
        return;
    document_.attachOutput(*output);
    COgXmlElement& root = document_.createRootElement(rootName, rootAttributes);
    if constexpr (std::is_void_v<std::invoke_result_t<Build, COgXmlElement&>>) {
        build(root);
        closePart(document_.save());
    } else {
        closePart(build(root) && document_.save());
    }
}

}  // namespace lumvex
