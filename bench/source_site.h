#pragma once

// Generated source folders for the benchmarks and for timing whole runs.

#include <filesystem>

namespace kj::bench {

struct SiteSize {
    int layers;
    int x5_records;
    int x100_records;
};

inline constexpr SiteSize kLargest{32767, 16383, 16384};  // X5 + X100 = 32,767 points
inline constexpr SiteSize kTypical{20, 40, 40};

// Writes the four source files of a folder of that size into `folder`, which
// must exist: rising depths, values of the width the source program writes.
void WriteSourceSite(const std::filesystem::path& folder, const SiteSize& size);

}  // namespace kj::bench
