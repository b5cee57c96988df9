// Conversion speed and memory against the floor of simply reading the source
// files once, on the largest source folder the conversion accepts and on a
// typical one. Each benchmark generates its folder into a temporary folder.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <string>

#include "bench_site.h"
#include "conversion/run_conversion.h"
#include "source/record_reader.h"
#include "source/source_file.h"

namespace {

namespace fs = std::filesystem;

using kj::bench::kLargest;
using kj::bench::kTypical;
using kj::bench::SiteSize;

class Site {
  public:
    explicit Site(const SiteSize& size) {
        std::string pattern = (fs::temp_directory_path() / "kj-bench-XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
        bytes_ = kj::bench::WriteSite(folder_, size);
    }
    ~Site() { fs::remove_all(folder_); }
    Site(const Site&) = delete;
    Site& operator=(const Site&) = delete;

    const fs::path& folder() const { return folder_; }
    std::int64_t bytes() const { return static_cast<std::int64_t>(bytes_); }

  private:
    fs::path folder_;
    std::uintmax_t bytes_ = 0;
};

// A size field of /proc/self/status in kilobytes: VmRSS now, VmHWM the peak
// since the last reset.
std::int64_t StatusKilobytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0) return std::stoll(line.substr(std::string(field).size()));
    }
    return 0;
}
void ResetPeakResidentSet() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

// How far one conversion raises the resident set above what it was before,
// in bytes. Meaningful for the first conversion of the process only: later
// ones reuse memory the allocator kept.
std::int64_t PeakGrowthOfOneConversion(const fs::path& folder, const fs::path& destination) {
    ResetPeakResidentSet();
    const std::int64_t resident_before = StatusKilobytes("VmRSS:") * 1024;
    benchmark::DoNotOptimize(kj::RunConversion(folder, destination));
    return StatusKilobytes("VmHWM:") * 1024 - resident_before;
}

void RunConversionBenchmark(benchmark::State& state, const SiteSize& size) {
    const Site site(size);
    const fs::path destination = site.folder() / "judgement.dat";
    static std::map<int, std::int64_t> first_peak_growths;  // by layer count
    if (!first_peak_growths.contains(size.layers)) {
        first_peak_growths[size.layers] = PeakGrowthOfOneConversion(site.folder(), destination);
    }
    for (auto _ : state) {
        kj::Result<kj::ConversionSummary> result = kj::RunConversion(site.folder(), destination);
        if (!result.ok()) state.SkipWithError("the conversion failed");
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(state.iterations() * site.bytes());
    state.counters["source_MB"] = site.bytes() / 1e6;
    state.counters["first_peak_growth_MB"] = first_peak_growths[size.layers] / 1e6;
    state.counters["first_peak_growth_per_source"] =
        static_cast<double>(first_peak_growths[size.layers]) / site.bytes();
}

// The floor: each source file read into memory once, in one read of its size.
void ReadFilesBenchmark(benchmark::State& state, const SiteSize& size) {
    const Site site(size);
    for (auto _ : state) {
        for (const char* name : {"titl01.txt", "X1.txt", "X5.txt", "X100.txt"}) {
            const fs::path file = site.folder() / name;
            std::string bytes(fs::file_size(file), '\0');
            std::ifstream(file, std::ios::binary).read(bytes.data(), bytes.size());
            benchmark::DoNotOptimize(bytes);
        }
    }
    state.SetBytesProcessed(state.iterations() * site.bytes());
    state.counters["source_MB"] = site.bytes() / 1e6;
}

// A second floor: one pass of the chunked record reader over the four files,
// counting records of one item, as a conversion passes over most items.
void PassItemsBenchmark(benchmark::State& state, const SiteSize& size) {
    const Site site(size);
    for (auto _ : state) {
        for (const char* name : {"titl01.txt", "X1.txt", "X5.txt", "X100.txt"}) {
            kj::FileSource source;
            if (source.Open(site.folder() / name)) state.SkipWithError("cannot open");
            kj::RecordReader records(source, name, {1, std::numeric_limits<int>::max()});
            benchmark::DoNotOptimize(records.Count());
        }
    }
    state.SetBytesProcessed(state.iterations() * site.bytes());
}

BENCHMARK_CAPTURE(RunConversionBenchmark, largest, kLargest)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadFilesBenchmark, largest, kLargest)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PassItemsBenchmark, largest, kLargest)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunConversionBenchmark, typical, kTypical)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ReadFilesBenchmark, typical, kTypical)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PassItemsBenchmark, typical, kTypical)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
