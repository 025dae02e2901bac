#pragma once

#include <QString>
#include <QTemporaryDir>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

/// Lets GoogleTest show a string as text.
void PrintTo(const QString& text, std::ostream* out);

namespace lumvex::test {

using Strings = std::vector<std::string>;

/// A fresh folder that goes, with all it holds, when the object does.
class TempDir {
public:
    QString path() const { return folder_.path(); }
    QString path(const QString& name) const { return folder_.filePath(name); }

    /// Creates the file `name` with these bytes and returns its path.
    QString write(const QString& name, std::string_view bytes) const;

    /// Every file below the folder, as sorted relative paths.
    Strings files() const { return filesBelow(path()); }
    static Strings filesBelow(const QString& folder);

private:
    QTemporaryDir folder_;
};

/// The bytes of a file. Throws when it cannot be read.
std::string readFile(const QString& path);

}  // namespace lumvex::test
