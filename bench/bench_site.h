#pragma once

// Source folders for measuring the conversion, shared by the in-process
// benchmark and the whole-process script (through make_bench_site).

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace kj::bench {

struct SiteSize {
    int layers;
    int x5_records;
    int x100_records;
};

inline constexpr SiteSize kLargest{32767, 16383, 16384};  // X5 + X100 = 32,767 points
inline constexpr SiteSize kTypical{20, 40, 40};

// Writes titl01.txt, X1.txt, X5.txt and X100.txt of the given size into the
// existing `folder`. Depths rise in every file and the X100 depths fall
// between the X5 ones, so the merge compares every row. Returns the bytes
// written.
std::uintmax_t WriteSite(const std::filesystem::path& folder, const SiteSize& size);

// An X1.txt of `records` records whose third item, which the conversion
// drops, is `filler_bytes` digits long: a legal file of any size.
std::uintmax_t WriteLongLayerFile(const std::filesystem::path& file, int records,
                                  std::size_t filler_bytes);

// A file of `before`, `count` copies of `byte` and `after`: one item as long
// as wanted, written a piece at a time.
void WriteLongItemFile(const std::filesystem::path& file, std::string_view before, char byte,
                       std::uintmax_t count, std::string_view after);

}  // namespace kj::bench
