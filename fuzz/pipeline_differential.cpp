// The one-pass conversion against the conversion before it (old_pipeline/),
// on source folders built from the fuzz input and read in chunks of any size:
// the same outcome, the same bytes written, the same failure of the same kind
// in the same file at the same record, with the same value and reason. A
// number beyond a double that the old conversion could not place is placed
// now, and the item at that place holds it.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "conversion/run_conversion.h"
#include "fuzz_check.h"
#include "fuzz_input.h"
#include "fuzz_temp.h"
#include "old_pipeline/run_conversion.h"
#include "plain_reading.h"
#include "platform/cp932.h"
#include "source/source_tables.h"
#include "text/trim.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kNames[] = {"titl01.txt", "X1.txt", "X5.txt", "X100.txt"};
constexpr const char* kOtherCaseNames[] = {"TITL01.TXT", "x1.txt", "x5.TXT", "x100.Txt"};
constexpr int kItems[] = {1, kj::kLayerItems, kj::kX5Items, kj::kX100Items};
constexpr std::string_view kSeparator = "@@@";

const kj::fuzz::ScratchFolder& Scratch() {
    static const kj::fuzz::ScratchFolder scratch("pipeline-differential");
    return scratch;
}

void WriteAll(const fs::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    FUZZ_CHECK(out.good());
}

std::vector<std::string_view> SplitFiles(std::string_view bytes) {
    std::vector<std::string_view> files;
    while (files.size() < 3) {
        const std::size_t cut = bytes.find(kSeparator);
        if (cut == std::string_view::npos) break;
        files.push_back(bytes.substr(0, cut));
        bytes.remove_prefix(cut + kSeparator.size());
    }
    files.push_back(bytes);
    files.resize(4);
    return files;
}

// The value at the failure's place must be the one it names: the item as
// written in the file, trimmed when it failed to be written.
void CheckPlace(const kj::Failure& failure, const std::vector<std::string_view>& contents,
                bool trimmed) {
    int file = 1;
    while (file < 4 && failure.file != kNames[file]) ++file;
    FUZZ_CHECK(file < 4);
    const kj::test::PlainWalk walk = kj::test::WalkPlainly(contents[file], kItems[file]);
    FUZZ_CHECK(failure.record >= 1 &&
               failure.record <= static_cast<std::int64_t>(walk.records.size()));
    FUZZ_CHECK(failure.item >= 1 && failure.item <= kItems[file]);
    const std::u16string text = kj::DecodeCp932(walk.records[failure.record - 1][failure.item - 1]);
    FUZZ_CHECK((trimmed ? kj::Trim(text) : text) == failure.value);
}

void CheckSameFailure(const kj::Failure& old_failure, const kj::Failure& failure,
                      const std::vector<std::string_view>& contents) {
    FUZZ_CHECK(failure.kind == old_failure.kind);
    FUZZ_CHECK(failure.value == old_failure.value);
    FUZZ_CHECK(failure.detail == old_failure.detail);
    FUZZ_CHECK(failure.error == old_failure.error);
    if (failure.kind == kj::FailureKind::NumberOutOfRange && old_failure.file.empty()) {
        CheckPlace(failure, contents, true);  // failed when written: now with its place
        return;
    }
    FUZZ_CHECK(failure.file == old_failure.file);
    FUZZ_CHECK(failure.record == old_failure.record);
    if (failure.kind == kj::FailureKind::NumberOutOfRange) CheckPlace(failure, contents, false);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    // First byte: bits 0-3 say which of the four files are present, bit 4
    // names them in another letter case, bit 5 gives the folder with a
    // trailing "/". Second byte: the chunk size, 1 to 255 bytes, or the
    // ordinary size for 0. The rest holds the files' bytes, cut at "@@@".
    const unsigned flags = data[0];
    const std::size_t chunk = data[1] == 0 ? 64 * 1024 : data[1];
    const std::vector<std::string_view> contents =
        SplitFiles(kj::fuzz::AsBytes(data + 2, size - 2));

    const fs::path source = Scratch().path() / "source";
    const fs::path target = Scratch().path() / "target";
    fs::remove_all(source);
    fs::remove_all(target);
    fs::create_directories(source);
    fs::create_directories(target);
    for (int i = 0; i < 4; ++i) {
        const char* name = (flags & 0x10) ? kOtherCaseNames[i] : kNames[i];
        if ((flags >> i) & 1) WriteAll(source / name, contents[i]);
    }
    const fs::path folder = (flags & 0x20) ? source / "" : source;

    const kj::Result<kj::old::ConversionSummary> old_result =
        kj::old::RunConversion(folder, target / "old.dat");
    const kj::Result<kj::ConversionSummary> result =
        kj::RunConversion(folder, target / "new.dat", chunk);
    FUZZ_CHECK(result.ok() == old_result.ok());
    if (result.ok()) {
        FUZZ_CHECK(result.value().layer_records == old_result.value().layer_records);
        FUZZ_CHECK(result.value().point_records == old_result.value().point_records);
        FUZZ_CHECK(kj::fuzz::ReadAll(target / "new.dat") == kj::fuzz::ReadAll(target / "old.dat"));
    } else {
        CheckSameFailure(old_result.failure(), result.failure(), contents);
        FUZZ_CHECK(!fs::exists(target / "new.dat"));
    }
    return 0;
}
