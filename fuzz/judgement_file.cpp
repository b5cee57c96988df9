// The judgement-file checker behind `show`. Given any bytes it never fails
// to answer: accepted contents match the structure of the bytes, and a fault
// names an offset and record inside them. Given a file the writer wrote from
// any texts, it accepts it and reads back the fields as written.

#include "output/judgement_file.h"

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "fuzz_input.h"
#include "fuzz_temp.h"
#include "output/format_fixed.h"
#include "output/judgement_file_reader.h"
#include "platform/cp932.h"

namespace {

namespace fs = std::filesystem;

const kj::fuzz::ScratchFolder& Scratch() {
    static const kj::fuzz::ScratchFolder scratch("judgement-file");
    return scratch;
}

unsigned char At(std::string_view bytes, std::size_t offset) {
    return static_cast<unsigned char>(bytes[offset]);
}

void CheckAnyBytes(std::string_view bytes) {
    const kj::JudgementFileReading reading = kj::ReadJudgementFile(bytes);
    if (const auto* error = std::get_if<kj::JudgementFileError>(&reading)) {
        FUZZ_CHECK(error->offset >= 0);
        FUZZ_CHECK(error->offset <= static_cast<std::int64_t>(bytes.size()));
        FUZZ_CHECK(error->record == error->offset / kj::kRecordBytes + 1);
        FUZZ_CHECK(!kj::DescribeJudgementFileError(*error).empty());
        return;
    }
    const auto& contents = std::get<kj::JudgementFileContents>(reading);
    const std::size_t layers = contents.layer_depths.size();
    const std::size_t points = contents.points.size();
    FUZZ_CHECK(layers <= kj::kMaxSectionRecords && points <= kj::kMaxSectionRecords);
    FUZZ_CHECK(bytes.size() == kj::kRecordBytes * (3 + layers + points));
    FUZZ_CHECK(bytes.substr(0, 5) == "TITLE");
    const std::size_t layer_header = kj::kRecordBytes;
    const std::size_t point_header = kj::kRecordBytes * (2 + layers);
    FUZZ_CHECK(bytes.substr(layer_header, 5) == "LAYER");
    FUZZ_CHECK(At(bytes, layer_header + 13) == 0 && At(bytes, layer_header + 14) == layers);
    FUZZ_CHECK(bytes.substr(point_header, 5) == "POINT");
    FUZZ_CHECK(At(bytes, point_header + 13) == 0 && At(bytes, point_header + 14) == points);
}

// The writer's inputs from fuzz bytes: the first two bytes are the layer and
// point counts (up to 63, beyond the 50 the file holds); the rest, cut at
// line feeds, gives the title and then the depth and value texts in turn.
struct WriterInput {
    std::u16string title;
    int layer_count = 0;
    std::vector<std::u16string> layer_depths;
    int point_count = 0;
    kj::PointTextTable point_depths;
    kj::PointValueTable point_values;
};

WriterInput MakeWriterInput(std::string_view bytes) {
    WriterInput input;
    input.layer_count = bytes.empty() ? 0 : At(bytes, 0) % 64;
    input.point_count = bytes.size() < 2 ? 0 : At(bytes, 1) % 64;
    std::vector<std::u16string> texts;
    for (std::string_view rest = bytes.substr(std::min<std::size_t>(bytes.size(), 2));;) {
        const std::size_t cut = rest.find('\n');
        texts.push_back(kj::fuzz::Widen(rest.substr(0, cut)));
        if (cut == std::string_view::npos) break;
        rest.remove_prefix(cut + 1);
    }
    std::size_t next = 0;
    auto take = [&] { return texts[next++ % texts.size()]; };
    input.title = take();
    input.layer_depths.resize(static_cast<std::size_t>(input.layer_count) + 1);
    for (int k = 1; k <= input.layer_count; ++k) input.layer_depths[k] = take();
    input.point_depths.resize(static_cast<std::size_t>(input.point_count) + 1);
    input.point_values.resize(static_cast<std::size_t>(input.point_count) + 1);
    for (int k = 1; k <= input.point_count; ++k) {
        input.point_depths[k] = take();
        for (std::u16string& value : input.point_values[k]) value = take();
    }
    return input;
}

// The field as the reader gives it back: FormatFixed's text, or empty.
std::u16string Expected(const std::u16string& text, int int_places, int frac_places) {
    const kj::Result<std::string> field = kj::FormatFixed(text, int_places, frac_places);
    FUZZ_CHECK(field.ok());
    return kj::DecodeCp932(field.value());
}

void CheckWrittenFile(std::string_view bytes) {
    const WriterInput in = MakeWriterInput(bytes);
    const fs::path destination = Scratch().path() / "judge.dat";
    fs::remove(destination);

    const kj::MaybeFailure failure =
        kj::WriteJudgementFile(destination, in.title, in.layer_count, in.layer_depths,
                               in.point_count, in.point_depths, in.point_values);
    if (failure) {
        // Only a number beyond a double stops the writer, and it leaves nothing.
        FUZZ_CHECK(failure->kind == kj::FailureKind::NumberOutOfRange);
        FUZZ_CHECK(fs::is_empty(Scratch().path()));
        return;
    }
    const std::string file = kj::fuzz::ReadAll(destination);
    CheckAnyBytes(file);
    const kj::JudgementFileReading reading = kj::ReadJudgementFile(file);
    FUZZ_CHECK(std::holds_alternative<kj::JudgementFileContents>(reading));
    const auto& contents = std::get<kj::JudgementFileContents>(reading);

    const int layers = std::min(in.layer_count, kj::kMaxSectionRecords);
    const int points = std::min(in.point_count, kj::kMaxSectionRecords);
    FUZZ_CHECK(contents.layer_depths.size() == static_cast<std::size_t>(layers));
    FUZZ_CHECK(contents.points.size() == static_cast<std::size_t>(points));
    for (int k = 1; k <= layers; ++k)
        FUZZ_CHECK(contents.layer_depths[k - 1] == Expected(in.layer_depths[k], 7, 2));
    for (int k = 1; k <= points; ++k) {
        const kj::JudgementPointRow& row = contents.points[k - 1];
        FUZZ_CHECK(row.depth == Expected(in.point_depths[k], 7, 2));
        for (std::size_t c = 0; c < 6; ++c) {
            const int int_places = c == 5 ? 6 : 7;
            FUZZ_CHECK(row.values[c] ==
                       Expected(in.point_values[k][c], int_places, 9 - int_places));
        }
    }
    fs::remove(destination);
    FUZZ_CHECK(fs::is_empty(Scratch().path()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view rest = kj::fuzz::AsBytes(data + 1, size - 1);
    // The first byte picks the path: odd for bytes read as they are, even for
    // texts handed to the writer.
    if (data[0] % 2 == 1) {
        CheckAnyBytes(rest);
    } else {
        CheckWrittenFile(rest);
    }
    return 0;
}
