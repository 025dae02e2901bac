#pragma once

#include <climits>
#include <vector>

#include <gtest/gtest.h>

#include "base/job_state.h"

namespace lumvex::test {

/// What `run` gives when the request to stop comes before its first read of the flag, between its first and its
/// second, and so on up to its last read; a request after that is one that the run cannot see. A run that reads no
/// flag fails the test, since nothing could stop it.
template <typename Run>
auto resultsOfCancelsBetweenReads(Run run) {
    cancelAfterReadsForTest(INT_MAX);
    run();
    const int reads = INT_MAX - readsBeforeCancelForTest();
    EXPECT_GT(reads, 0) << "the run reads no cancel flag";
    std::vector<decltype(run())> results;
    for (int before = 0; before < reads; ++before) {
        cancelAfterReadsForTest(before);
        results.push_back(run());
    }
    setCancelled(false);
    return results;
}

}  // namespace lumvex::test
