#include <gtest/gtest.h>

#include "base/job_state.h"
#include "support/files.h"

namespace lumvex {
namespace {

TEST(JobState, ANarrowedWindowIsRestoredAndANewJobStartsClean) {
    setProgressWindow({90, 100});
    {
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
