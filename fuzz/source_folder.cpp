// A whole conversion from a source folder built from the fuzz input. A run
// that succeeds writes exactly 80 * (3 + L + P) bytes with TITLE, LAYER and
// POINT where they belong, count bytes that match, and a file the checker of
// `show` accepts, and finds the depth warnings that a plain walk of each
// whole file finds; a run that fails leaves no destination and no stray file.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "conversion/run_conversion.h"
#include "folder_input.h"
#include "fuzz_check.h"
#include "fuzz_input.h"
#include "fuzz_temp.h"
#include "output/judgement_file.h"
#include "output/judgement_file_reader.h"
#include "platform/cp932.h"
#include "support/plain_reading.h"
#include "text/number_reading.h"

namespace {

namespace fs = std::filesystem;

const kj::fuzz::ScratchFolder& Scratch() {
    static const kj::fuzz::ScratchFolder scratch("source-folder");
    return scratch;
}

unsigned char ByteAt(std::string_view bytes, std::size_t offset) {
    return static_cast<unsigned char>(bytes[offset]);
}

bool ExpectedFailure(kj::FailureKind kind) {
    switch (kind) {
        case kj::FailureKind::TruncatedRecord:
        case kj::FailureKind::TooManyRecords:
        case kj::FailureKind::TooManyPoints:
        case kj::FailureKind::TooManyTitleItems:
        case kj::FailureKind::NumberOutOfRange:
            return true;
        default:
            return false;
    }
}

void CheckWritten(const fs::path& destination, const kj::ConversionSummary& summary,
                  const bool present[4]) {
    const std::size_t layers = static_cast<std::size_t>(summary.layer_records);
    const std::size_t points = static_cast<std::size_t>(summary.point_records);
    FUZZ_CHECK(layers <= kj::kMaxSectionRecords && points <= kj::kMaxSectionRecords);
    if (!present[1]) FUZZ_CHECK(layers == 0);
    if (!present[2] && !present[3]) FUZZ_CHECK(points == 0);

    const std::string file = kj::fuzz::ReadAll(destination);
    FUZZ_CHECK(file.size() == kj::kRecordBytes * (3 + layers + points));
    const std::size_t layer_header = kj::kRecordBytes;
    const std::size_t point_header = kj::kRecordBytes * (2 + layers);
    FUZZ_CHECK(file.compare(0, 5, "TITLE") == 0);
    FUZZ_CHECK(file.compare(layer_header, 5, "LAYER") == 0);
    FUZZ_CHECK(ByteAt(file, layer_header + 13) == 0 && ByteAt(file, layer_header + 14) == layers);
    FUZZ_CHECK(file.compare(point_header, 5, "POINT") == 0);
    FUZZ_CHECK(ByteAt(file, point_header + 13) == 0 && ByteAt(file, point_header + 14) == points);

    const kj::JudgementFileReading reading = kj::ReadJudgementFile(file);
    FUZZ_CHECK(std::holds_alternative<kj::JudgementFileContents>(reading));
    const auto& contents = std::get<kj::JudgementFileContents>(reading);
    FUZZ_CHECK(contents.layer_depths.size() == layers && contents.points.size() == points);
    if (!present[0]) FUZZ_CHECK(contents.title.empty());
}

using Found = std::vector<std::pair<kj::DepthWarningKind, int>>;  // kind, record

// The depth warnings of one file from its whole items, as the rules say them:
// each depth against the last one before it that is a number; blank ones only
// when one of them is filled.
Found PlainWarnings(std::string_view bytes, int items, int depth_item, std::size_t most) {
    using K = kj::DepthWarningKind;
    const kj::test::PlainWalk walk = kj::test::WalkPlainly(bytes, items);
    Found found;
    bool filled = false;
    std::optional<double> previous;
    for (std::size_t r = 0; r < walk.records.size() && r < most; ++r) {
        const std::string& depth = walk.records[r][static_cast<std::size_t>(depth_item - 1)];
        const int record = static_cast<int>(r + 1);
        if (depth.find_first_not_of(' ') == std::string::npos) {
            found.emplace_back(K::Blank, record);
            continue;
        }
        filled = true;
        const kj::NumberReading number = kj::ReadNumber(kj::DecodeCp932(depth));
        if (!number.has_number) found.emplace_back(K::NotANumber, record);
        if (!number.has_number || number.overflow) continue;
        if (number.value < 0) found.emplace_back(K::Negative, record);
        if (previous && number.value < *previous) found.emplace_back(K::Shallower, record);
        if (previous && number.value == *previous) found.emplace_back(K::Equal, record);
        previous = number.value;
    }
    if (!filled) std::erase_if(found, [](const auto& w) { return w.first == K::Blank; });
    return found;
}

// The conversion's warnings against the plain ones of X1.txt (its first 50
// records), X5.txt and X100.txt: the same count of each kind, and of each
// kind in each file the first five named, in order.
void CheckWarnings(const kj::fuzz::FolderInput& input, const kj::DepthWarnings& warnings) {
    const struct {
        std::size_t file;
        const char* name;
        int items;
        int depth_item;
        std::size_t most;
    } tables[] = {
        {1, "X1.txt", 4, 2, 50}, {2, "X5.txt", 11, 2, 32767}, {3, "X100.txt", 44, 3, 32767}};
    std::array<std::int64_t, kj::kDepthWarningKinds> counts{};
    Found named;
    for (const auto& table : tables) {
        if (!input.present(table.file)) continue;
        std::array<int, kj::kDepthWarningKinds> of_kind{};
        for (const auto& [kind, record] :
             PlainWarnings(input.files[table.file], table.items, table.depth_item, table.most)) {
            const auto k = static_cast<std::size_t>(kind);
            ++counts[k];
            if (of_kind[k]++ < 5) named.emplace_back(kind, record);
        }
    }
    FUZZ_CHECK(counts == warnings.counts);
    Found got;
    for (const kj::DepthWarning& warning : warnings.named) {
        got.emplace_back(warning.kind, warning.place.record);
    }
    FUZZ_CHECK(got == named);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const kj::fuzz::FolderInput input = kj::fuzz::ReadFolderInput(kj::fuzz::AsBytes(data, size));

    const fs::path source = Scratch().path() / "source";
    const fs::path target = Scratch().path() / "target";
    fs::remove_all(source);
    fs::remove_all(target);
    fs::create_directories(source);
    fs::create_directories(target);
    FUZZ_CHECK(kj::fuzz::WriteFolder(input, source));
    bool present[4];
    for (std::size_t i = 0; i < 4; ++i) present[i] = input.present(i);

    const fs::path destination = target / "judge.dat";
    const fs::path folder = input.trailing_separator() ? source / "" : source;
    const kj::Result<kj::ConversionSummary> result = kj::RunConversion(folder, destination);
    if (result.ok()) {
        CheckWritten(destination, result.value(), present);
        CheckWarnings(input, result.value().depth_warnings);
        fs::remove(destination);
    } else {
        FUZZ_CHECK(ExpectedFailure(result.failure().kind));
        FUZZ_CHECK(!fs::exists(destination));
    }
    FUZZ_CHECK(fs::is_empty(target));
    return 0;
}
