/*
 * Checks the state that a job shares: its progress, the window that places a step's progress
 * within the whole, a cancel flag that can also rise after a set number of reads, and the work
 * folder. Free functions set and read it all, so what one step leaves is seen by the next.
 * resetJobState puts back the flag, the progress and the window.
 */
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include "base/job_state.h"
#include "support/cancel_points.h"
#include "support/files.h"

namespace lumvex {
namespace {

TEST(JobState, ANarrowedWindowIsRestoredAndANewJobStartsClean) {
    setProgressWindow({90, 100});
    {
        // Half of 90 to 100 is 90 to 95, so step 1 of 5 gives 91. The outer window returns when
        // this scope ends, and a total of 0 then counts as finished: after(0, 0) is 100.
        const ScopedProgressWindow firstHalf(progressWindow().slice(0, 0.5));
        setJobProgress(progressWindow().after(1, 5));
    }
    EXPECT_EQ(jobProgress(), 91);
    EXPECT_EQ(progressWindow().after(0, 0), 100);

    setCancelled(true);
    resetJobState();
    EXPECT_FALSE(isCancelled());
    EXPECT_EQ(jobProgress(), 0);
    EXPECT_EQ(progressWindow().start, 0);
}

TEST(JobState, ARequestToStopMayComeAfterAGivenNumberOfReads) {
    cancelAfterReadsForTest(2);
    EXPECT_FALSE(isCancelled());
    EXPECT_EQ(readsBeforeCancelForTest(), 1);
    EXPECT_FALSE(isCancelled());
    EXPECT_EQ(readsBeforeCancelForTest(), 0);
    EXPECT_TRUE(isCancelled());
    cancelAfterReadsForTest(0);
    EXPECT_TRUE(isCancelled());

    cancelAfterReadsForTest(1);
    // Clearing the flag must also drop the countdown, or the second read below would return true.
    setCancelled(false);
    EXPECT_FALSE(isCancelled());
    EXPECT_FALSE(isCancelled()) << "the request to come is taken back";
    EXPECT_EQ(readsBeforeCancelForTest(), 0);
}

TEST(JobState, CancelsBetweenEachPairOfReadsAndFailsARunThatReadsNone) {
    const auto readsTwice = [] {
        // The first read is stored because C++ leaves open the order in which the arguments of a
        // call are evaluated.
        const bool first = isCancelled();
        return std::pair(first, isCancelled());
    };
    EXPECT_THAT(test::resultsOfCancelsBetweenReads(readsTwice),
                testing::ElementsAre(std::pair(true, true), std::pair(false, true)));
    EXPECT_NONFATAL_FAILURE(test::resultsOfCancelsBetweenReads([] { return 0; }), "reads no cancel flag");
}

TEST(JobState, ClampedProgressIsStoredBack) {
    for (const auto& [stored, clamped] : {std::pair{-3.f, 0.f}, {250.f, 100.f}, {99.99f, 99.99f}}) {
        setJobProgress(stored);
        EXPECT_EQ(clampJobProgress(), clamped) << stored;
        EXPECT_EQ(jobProgress(), clamped) << stored;
    }
}

TEST(JobState, TheWorkFolderEndsInOneSlash) {
    for (const char* path : {"/folder", "/folder/"}) {
        setTempDir(path);
        EXPECT_EQ(getTempDir(), "/folder/");
    }
    setTempDir({});
    EXPECT_EQ(getTempDir(), "");
}

}  // namespace
}  // namespace lumvex
