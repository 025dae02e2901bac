#pragma once

#include <QString>
#include <QTemporaryDir>
#include <optional>

namespace lumvex {

/// The folder "pdf_convert" inside a folder of the system's temporary folder that only this user can enter. Both go
/// when the object does.
class WorkFolder {
public:
    /// The folder's path with a closing "/". Creates the folder if it is not there, possibly at a new place. Empty when
    /// that fails.
    QString ensure();

    /// Deletes everything in the folder.
    void clear();

private:
    QString path() const;
    bool ownsParent() const;

    std::optional<QTemporaryDir> parent_;
};

}  // namespace lumvex
