#pragma once

#include <QString>

namespace lumvex {

// One job runs in a process at a time. Its state is process-wide, and any thread may read or write it.

/// The share of a job, in percent, that the current step may fill.
struct ProgressWindow {
    float start = 0;
    float end = 100;

    /// The point that lies `fraction` (0 to 1) of the way through.
    float at(double fraction) const { return static_cast<float>(start + (end - start) * fraction); }
    /// The point reached after `done` of `total` equal steps; the end when there are none.
    float after(int done, int total) const { return total > 0 ? at(static_cast<double>(done) / total) : end; }
    /// The part between two fractions.
    ProgressWindow slice(double from, double to) const { return {at(from), at(to)}; }
};

/// Whether the host has asked the job to stop. Every long loop checks this and gives up with a failure.
bool isCancelled();
void setCancelled(bool cancelled);

// A seam for tests, which stop a job at a point of their choosing with it; the library itself never calls these two.

/// Lets the request to stop come just after the next `reads` reads of it, as a host's request comes in the midst of a
/// step. Setting the flag takes back a request still to come.
void cancelAfterReadsForTest(int reads);
/// The reads still to come before the request of `cancelAfterReadsForTest`; 0 once it has come.
int readsBeforeCancelForTest();
/// The reads that have found the request to stop since it was last set or taken back: a step that stops at once reads
/// it once.
int readsOfTheRequestForTest();

/// The job's progress in percent.
float jobProgress();
void setJobProgress(float percent);
/// Brings the progress into 0 to 100, stores that back and returns it. A value that the job stores meanwhile is newer
/// and stays.
float clampJobProgress();

ProgressWindow progressWindow();
void setProgressWindow(ProgressWindow window);

/// Prepares for a new job: no progress, the whole window, and no request to stop.
void resetJobState();

/// Narrows the progress window for as long as it lives.
class ScopedProgressWindow {
public:
    explicit ScopedProgressWindow(ProgressWindow window) { setProgressWindow(window); }
    ScopedProgressWindow(const ScopedProgressWindow&) = delete;
    ScopedProgressWindow& operator=(const ScopedProgressWindow&) = delete;
    ~ScopedProgressWindow() { setProgressWindow(outer_); }

private:
    ProgressWindow outer_ = progressWindow();
};

/// The folder for work files. It ends in "/", so a file name can be appended; it is empty until it is set.
QString getTempDir();
/// Adds the closing "/" when a path lacks it.
void setTempDir(const QString& path);

}  // namespace lumvex
