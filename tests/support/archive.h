#pragma once

#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/xml.h"

namespace lumvex::test {

/// A ZIP archive as the `unzip` program reads it. A damaged archive and a missing member throw.
class Archive {
public:
    explicit Archive(QString path);

    /// The members' names, in the order in which they are stored.
    const std::vector<std::string>& names() const { return names_; }
    std::string bytes(const std::string& name) const;
    Xml xml(const std::string& name) const { return Xml(bytes(name)); }
    bool isCompressed(const std::string& name) const;

    /// What is wrong with the archive as a package: members stored twice, ill-formed XML, and relationships, content
    /// types, manifest items or pictures that name a missing member. Empty for a sound package.
    std::vector<std::string> faults() const;

private:
    QString path_;
    std::vector<std::string> names_;
    std::shared_ptr<TempDir> members_ = std::make_shared<TempDir>();
};

/// The package that a save has just written to `path`. The test fails unless it is sound and the save left nothing in
/// `workDir`.
Archive savedPackage(const QString& path, const TempDir& workDir);

}  // namespace lumvex::test
