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
#include "wording/judgement_file_texts.h"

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
// Each text is given a place of its own, so a failure shows which it was.
struct WriterInput {
    std::u16string title;
    int layer_count = 0;
    std::vector<kj::SourceText> layer_depths;
    int point_count = 0;
    std::vector<kj::PointRow> points;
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
    auto take = [&](int record, int item) {
        return kj::SourceText{texts[next++ % texts.size()], {"X.txt", record, item}};
    };
    input.title = take(0, 0).text;
    for (int k = 1; k <= input.layer_count; ++k) input.layer_depths.push_back(take(k, 0));
    for (int k = 1; k <= input.point_count; ++k) {
        kj::PointRow row{take(k, 1), {}};
        for (int c = 0; c < kj::kPointValues; ++c) row.values[c] = take(k, 2 + c);
        input.points.push_back(row);
    }
    return input;
}

// The field as the reader gives it back: FormatFixed's text, or empty.
std::u16string Expected(const kj::SourceText& text, kj::NumberFormat format) {
    const kj::Result<std::string> field =
        kj::FormatFixed(text.text, format.int_places, format.frac_places);
    FUZZ_CHECK(field.ok());
    return kj::DecodeCp932(field.value());
}

// The first text, in file order, that cannot be written.
const kj::SourceText* FirstOutOfRange(const WriterInput& in) {
    auto fails = [](const kj::SourceText& text) { return !kj::FormatFixed(text.text, 7, 2).ok(); };
    const int layers = std::min(in.layer_count, kj::kMaxSectionRecords);
    for (int k = 0; k < layers; ++k) {
        if (fails(in.layer_depths[k])) return &in.layer_depths[k];
    }
    const int points = std::min(in.point_count, kj::kMaxSectionRecords);
    for (int k = 0; k < points; ++k) {
        if (fails(in.points[k].depth)) return &in.points[k].depth;
        for (const kj::SourceText& value : in.points[k].values) {
            if (fails(value)) return &value;
        }
    }
    return nullptr;
}

void CheckWrittenFile(std::string_view bytes) {
    const WriterInput in = MakeWriterInput(bytes);
    const fs::path destination = Scratch().path() / "judge.dat";
    fs::remove(destination);

    const kj::MaybeFailure failure = kj::WriteJudgementFile(
        destination, in.title, in.layer_count, in.layer_depths, in.point_count, in.points);
    const kj::SourceText* out_of_range = FirstOutOfRange(in);
    if (failure) {
        // Only a number beyond a double stops the writer, the first in file
        // order, and it leaves nothing.
        FUZZ_CHECK(failure->kind == kj::FailureKind::NumberOutOfRange);
        FUZZ_CHECK(out_of_range != nullptr);
        FUZZ_CHECK(failure->record == out_of_range->place.record &&
                   failure->item == out_of_range->place.item);
        FUZZ_CHECK(fs::is_empty(Scratch().path()));
        return;
    }
    FUZZ_CHECK(out_of_range == nullptr);
    const std::string file = kj::fuzz::ReadAll(destination);
    CheckAnyBytes(file);
    const kj::JudgementFileReading reading = kj::ReadJudgementFile(file);
    FUZZ_CHECK(std::holds_alternative<kj::JudgementFileContents>(reading));
    const auto& contents = std::get<kj::JudgementFileContents>(reading);

    const int layers = std::min(in.layer_count, kj::kMaxSectionRecords);
    const int points = std::min(in.point_count, kj::kMaxSectionRecords);
    FUZZ_CHECK(contents.layer_depths.size() == static_cast<std::size_t>(layers));
    FUZZ_CHECK(contents.points.size() == static_cast<std::size_t>(points));
    for (int k = 0; k < layers; ++k)
        FUZZ_CHECK(contents.layer_depths[k] == Expected(in.layer_depths[k], kj::kDepthFormat));
    for (int k = 0; k < points; ++k) {
        const kj::JudgementPointRow& row = contents.points[k];
        FUZZ_CHECK(row.depth == Expected(in.points[k].depth, kj::kDepthFormat));
        for (int c = 0; c < kj::kPointValues; ++c) {
            FUZZ_CHECK(row.values[c] == Expected(in.points[k].values[c], kj::PointValueFormat(c)));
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
