/*
 * Keeps the stop flag, the progress and the progress window in separate atomics and the work
 * folder behind a mutex. Each value is consistent by itself, but a reader may see resetJobState
 * half done, as it stores them one after another.
 */
#include "base/job_state.h"

#include <algorithm>
#include <atomic>
#include <mutex>

namespace lumvex {
namespace {

std::atomic<bool> cancelFlag;
std::atomic<int> readsToCome;  // 0: no request is to come
std::atomic<int> readsOfRequest;
std::atomic<float> progress;
// Atomic as a whole, so a reader never gets the start of one window with the end of another.
std::atomic<ProgressWindow> currentWindow{ProgressWindow{}};

std::mutex workDirMutex;
QString workDirPath;

}  // namespace

bool isCancelled() {
    const bool cancelled = cancelFlag;
    if (cancelled)
        readsOfRequest.fetch_add(1, std::memory_order_relaxed);
    // The flag was read before this, so the read that ends the countdown still returns false:
    // after cancelAfterReadsForTest(2), the third read is the first to give true.
    if (readsToCome.load(std::memory_order_relaxed) > 0 && --readsToCome == 0)
        cancelFlag = true;
    return cancelled;
}

void setCancelled(bool cancelled) {
    // A countdown left running would set the flag again on a later read.
    readsToCome = 0;
    readsOfRequest = 0;
    cancelFlag = cancelled;
}

void cancelAfterReadsForTest(int reads) {
    readsToCome = std::max(reads, 0);
    readsOfRequest = 0;
    cancelFlag = reads <= 0;
}

int readsBeforeCancelForTest() {
    return readsToCome;
}

int readsOfTheRequestForTest() {
    return readsOfRequest;
}

float jobProgress() {
    return progress;
}

void setJobProgress(float percent) {
    progress = percent;
}

float clampJobProgress() {
    constexpr float kLeast = 0;
    constexpr float kMost = 100;
    float value = progress;
    float clamped = std::clamp(value, kLeast, kMost);
    // A failed exchange reloads `value`, so a newer progress is clamped afresh, or kept if it is
    // in range.
    while (clamped != value && !progress.compare_exchange_weak(value, clamped))
        clamped = std::clamp(value, kLeast, kMost);
    return clamped;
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
    // An empty path stays empty; a slash would turn it into the root folder.
    workDirPath = path.isEmpty() || path.endsWith('/') ? path : path + '/';
}

}  // namespace lumvex
