/*
 * Generates source files whose item text follows from record and item numbers alone, with no
 * randomness. WriteSite builds a folder through WriteRecords, while the two long-file writers each
 * stream one file. Every stream is binary, so the CRLF endings reach the disk unchanged on any
 * platform.
 */
#include "bench_site.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

#include "support/source_records.h"

namespace kj::bench {
namespace {

namespace fs = std::filesystem;

// `count` CRLF records of `items` items; item `depth_item` is a rising depth,
// the others are values of the width the source program writes.
void WriteRecords(const fs::path& file, int count, int items, int depth_item, double step,
                  double offset) {
    std::ofstream out(file, std::ios::binary);
    kj::test::WriteSourceRecords(out, count, items, [=](int r, int i) {
        char buffer[32];
        if (i == 1) return std::to_string(r);
        if (i == depth_item) {
            std::snprintf(buffer, sizeof buffer, "%.2f", offset + r * step);
        } else {
            // Stays within 0.000 to 9.990, always five characters: record 3, item 4 gives 155 /
            // 100.0, "1.550".
            std::snprintf(buffer, sizeof buffer, "%.3f", (r * 37 + i * 11) % 1000 / 100.0);
        }
        return std::string(buffer);
    });
}

}  // namespace

std::uintmax_t WriteSite(const fs::path& folder, const SiteSize& size) {
    std::ofstream(folder / "titl01.txt", std::ios::binary)
        << "\"Benchmark site\"\r\n\"second line\"\r\n";
    WriteRecords(folder / "X1.txt", size.layers, 4, 2, 0.5, 0);
    WriteRecords(folder / "X5.txt", size.x5_records, 11, 2, 0.1, 0);
    // The 0.05 offset interleaves the depths: record 3 lies at 0.30 in X5 and 0.35 here.
    WriteRecords(folder / "X100.txt", size.x100_records, 44, 3, 0.1, 0.05);
    std::uintmax_t bytes = 0;
    for (const char* name : {"titl01.txt", "X1.txt", "X5.txt", "X100.txt"}) {
        // Each stream has been destroyed by now, so its buffered bytes count in the size.
        bytes += fs::file_size(folder / name);
    }
    return bytes;
}

std::uintmax_t WriteLongLayerFile(const fs::path& file, int records, std::size_t filler_bytes) {
    std::ofstream out(file, std::ios::binary);
    const std::string filler(filler_bytes, '7');
    for (int r = 1; r <= records; ++r) {
        out << r << ',' << r * 0.5 << ',' << filler << ",1\r\n";
    }
    // Flushes the buffer first; otherwise the size could come out short.
    out.close();
    return fs::file_size(file);
}

void WriteLongItemFile(const fs::path& file, std::string_view before, char byte,
                       std::uintmax_t count, std::string_view after) {
    std::ofstream out(file, std::ios::binary);
    out << before;
    const std::string piece(1024 * 1024, byte);
    for (std::uintmax_t left = count; left > 0;) {
        // The last piece may be shorter: 2,500,000 bytes go out as 1,048,576 twice, then 402,848.
        const std::uintmax_t now = std::min<std::uintmax_t>(left, piece.size());
        out.write(piece.data(), static_cast<std::streamsize>(now));
        left -= now;
    }
    out << after;
}

}  // namespace kj::bench
