// make_bench_site KIND FOLDER [COUNT]: writes a source folder for measuring
// the conversion as a whole process (bench/whole-process, bench/convert-all,
// bench/hostile).
//
//   largest      the largest folder the conversion accepts (5.5 MB)
//   typical      20 layers, 40 + 40 points
//   long         an X1.txt of 32,767 records of long lines, about 200 MB
//   commas       an X1.txt of 50 MB of commas, which fails as too many records
//   records      an X5.txt of 32,767 records, the most a file may hold
//   garbage      random bytes in all four files (64 KiB, 64 KiB, 256 KiB, 256 KiB)
//   long-lines   a title and items of 1 MB each, which the conversion cuts or drops
//   long-number  an X1 depth of 1 MB of digits, which fails as beyond a double
//   many         COUNT typical folders (default 1,000), site0001, site0002, ...,
//                as one convert-all run takes them
//   x5-depth     an X5.txt whose one record's depth is COUNT MB of digits (it
//                fails as beyond a double)
//   x1-depth     an X1.txt whose one record's depth is COUNT MB of letters

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include "bench_site.h"
#include "support/hostile_sites.h"

namespace {

namespace fs = std::filesystem;

int Usage() {
    std::cerr << "usage: make_bench_site "
                 "largest|typical|long|commas|records|garbage|long-lines|long-number FOLDER\n"
                 "       make_bench_site many FOLDER [COUNT]\n"
                 "       make_bench_site x5-depth|x1-depth FOLDER MB\n";
    return 2;
}

int WriteMany(const fs::path& parent, int count) {
    if (count < 1) return Usage();
    for (int i = 1; i <= count; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "site%04d", i);
        fs::create_directories(parent / name);
        kj::bench::WriteSite(parent / name, kj::bench::kTypical);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return Usage();
    const std::string_view kind = argv[1];
    if (kind == "many") return WriteMany(argv[2], argc > 3 ? std::atoi(argv[3]) : 1000);
    if (kind == "x5-depth" || kind == "x1-depth") {
        if (argc != 4 || std::atoi(argv[3]) < 1) return Usage();
        const std::uintmax_t bytes = std::uintmax_t{1000 * 1000} * std::stoul(argv[3]);
        fs::create_directories(argv[2]);
        const bool x5 = kind == "x5-depth";
        kj::bench::WriteLongItemFile(fs::path(argv[2]) / (x5 ? "X5.txt" : "X1.txt"), "1,",
                                     x5 ? '9' : 'a', bytes,
                                     x5 ? ",3,4,5,6,7,8,9,10,11\r\n" : ",3,4\r\n");
        return 0;
    }
    if (argc != 3) return Usage();
    const fs::path folder = argv[2];
    fs::create_directories(folder);
    if (kind == "largest") {
        kj::bench::WriteSite(folder, kj::bench::kLargest);
    } else if (kind == "typical") {
        kj::bench::WriteSite(folder, kj::bench::kTypical);
    } else if (kind == "long") {
        // 32,767 records of about 6.4 KB: 210 MB.
        kj::bench::WriteLongLayerFile(folder / "X1.txt", 32767, 6400);
    } else if (kind == "commas") {
        kj::test::WriteHostileFile(folder / "X1.txt", std::string(50 * 1024 * 1024, ','));
    } else if (kind == "records") {
        kj::bench::WriteSite(folder, {0, 32767, 0});
    } else if (kind == "garbage") {
        kj::test::WriteGarbageSite(folder, 1);
    } else if (kind == "long-lines") {
        kj::test::WriteLongLineSite(folder, 1024 * 1024);
    } else if (kind == "long-number") {
        kj::test::WriteLongNumberSite(folder, 1024 * 1024);
    } else {
        return Usage();
    }
    return 0;
}
