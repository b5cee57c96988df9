#pragma once

// Source folders no source program writes, made in one place for the tests
// that convert them and the benchmark that times them (bench/hostile), so
// that both look at the same bytes. Standard library only, like
// source_records.h. Each writes into an existing folder.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace kj::test {

inline void WriteHostileFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

inline std::string RandomBytes(std::size_t size, std::uint32_t seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random() & 0xFF);
    return bytes;
}

// Random bytes in all four files: 64 KiB, 64 KiB, 256 KiB and 256 KiB.
inline void WriteGarbageSite(const std::filesystem::path& folder, std::uint32_t seed) {
    WriteHostileFile(folder / "titl01.txt", RandomBytes(64 * 1024, seed));
    WriteHostileFile(folder / "X1.txt", RandomBytes(64 * 1024, seed + 10));
    WriteHostileFile(folder / "X5.txt", RandomBytes(256 * 1024, seed + 20));
    WriteHostileFile(folder / "X100.txt", RandomBytes(256 * 1024, seed + 30));
}

// A title and items of `long_size` bytes: the title is cut to its field, the
// other items are ones the readers drop. With 0 the same site in short.
inline void WriteLongLineSite(const std::filesystem::path& folder, std::size_t long_size) {
    const std::string filler(long_size, '7');
    WriteHostileFile(folder / "titl01.txt", std::string(long_size < 40 ? 40 : long_size, 'A'));
    WriteHostileFile(folder / "X1.txt", "1,5," + filler + ",4\r\n2,7.5,3,4\r\n");
    WriteHostileFile(folder / "X5.txt", "1,1.5,2," + filler + ",5,6,7,8,9,10,11\r\n");
}

// An X1 depth of `digits` nines: beyond a double, it fails the run.
inline void WriteLongNumberSite(const std::filesystem::path& folder, std::size_t digits) {
    WriteHostileFile(folder / "X1.txt", "1," + std::string(digits, '9') + ",3,4\r\n");
}

}  // namespace kj::test
