#include "base/job_state.h"

#include <atomic>
#include <mutex>

namespace lumvex {
namespace {

std::atomic<bool> cancelFlag;
std::atomic<float> progress;
std::atomic<ProgressWindow> currentWindow{ProgressWindow{}};

std::mutex workDirMutex;
QString workDirPath;

}  // namespace

bool isCancelled() {
    return cancelFlag;
}

void setCancelled(bool cancelled) {
    cancelFlag = cancelled;
}

float jobProgress() {
    return progress;
}

void setJobProgress(float percent) {
    progress = percent;
}

ProgressWindow progressWindow() {
    return currentWindow;
}

void setProgressWindow(ProgressWindow window) {
    currentWindow = window;
}

void resetJobState() {
    setJobProgress(0);
    setProgressWindow({});
    setCancelled(false);
}

QString getTempDir() {
    const std::lock_guard lock(workDirMutex);
    return workDirPath;
}

void setTempDir(const QString& path) {
    const std::lock_guard lock(workDirMutex);
    workDirPath = path.isEmpty() || path.endsWith('/') ? path : path + '/';
}

}  // namespace lumvex
