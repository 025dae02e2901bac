#include "support/files.h"

#include <QDirIterator>
#include <QFile>
#include <algorithm>
#include <stdexcept>

void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace lumvex::test {

QString TempDir::write(const QString& name, std::string_view bytes) const {
    QFile file(path(name));
    QDir().mkpath(QFileInfo(file).path());
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), std::ssize(bytes)) != std::ssize(bytes))
        throw std::runtime_error("cannot write " + name.toStdString());
    return file.fileName();
}

std::vector<std::string> TempDir::filesBelow(const QString& folder) {
    std::vector<std::string> names;
    for (QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
        names.push_back(QDir(folder).relativeFilePath(it.next()).toStdString());
    std::ranges::sort(names);
    return names;
}

std::string readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll().toStdString();
}

}  // namespace lumvex::test
