#pragma once

#include <QString>
#include <vector>

namespace lumvex {

/// What a job has done to its output folder since its last finished page, so that a job that ends without finishing
/// one leaves the folder as it found it: what it made goes, and what it replaced comes back.
class OutputChanges {
public:
    /// Notes a file or an empty folder that the job has made.
    void made(const QString& path);
    /// Moves a file that the job is about to replace or delete out of its way, beside it, to come back if the job
    /// ends before its next finished page. Nothing happens where no such file is. False when it cannot be moved.
    [[nodiscard]] bool setAside(const QString& path);
    /// A page is finished: what the job made stays, and what it replaced is gone for good.
    void keep();
    /// Removes what the job made, newest first, and puts back what it set aside.
    void undo();

private:
    std::vector<QString> made_;
    std::vector<QString> setAside_;  ///< the paths that the files set aside came from
};

}  // namespace lumvex
