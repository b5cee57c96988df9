// A whole conversion from a source folder built from the fuzz input. A run
// that succeeds writes exactly 80 * (3 + L + P) bytes with TITLE, LAYER and
// POINT where they belong, count bytes that match, and a file the checker of
// `show` accepts; a run that fails leaves no destination and no stray file.

#include <cstddef>
#include <cstdint>
#include <string>

#include "conversion/run_conversion.h"
#include "folder_input.h"
#include "fuzz_check.h"
#include "fuzz_input.h"
#include "fuzz_temp.h"
#include "output/judgement_file.h"
#include "output/judgement_file_reader.h"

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
        fs::remove(destination);
    } else {
        FUZZ_CHECK(ExpectedFailure(result.failure().kind));
        FUZZ_CHECK(!fs::exists(destination));
    }
    FUZZ_CHECK(fs::is_empty(target));
    return 0;
}
