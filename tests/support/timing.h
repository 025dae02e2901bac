#pragma once

#include <algorithm>
#include <array>
#include <chrono>

namespace lumvex::test {

/// The shortest time that each of `jobs` took over `rounds` rounds in which they take turns, so that a busy spell of
/// the machine slows them alike and a comparison of the two holds on a loaded one too.
template <typename... Jobs>
std::array<std::chrono::steady_clock::duration, sizeof...(Jobs)> shortestTimesInTurn(int rounds, Jobs&&... jobs) {
    std::array<std::chrono::steady_clock::duration, sizeof...(Jobs)> shortest;
    shortest.fill(std::chrono::steady_clock::duration::max());
    for (int round = 0; round < rounds; ++round) {
        std::size_t index = 0;
        const auto time = [&](auto& job) {
            const auto start = std::chrono::steady_clock::now();
            job();
            shortest[index] = std::min(shortest[index], std::chrono::steady_clock::now() - start);
            ++index;
        };
        (time(jobs), ...);
    }
    return shortest;
}

}  // namespace lumvex::test
