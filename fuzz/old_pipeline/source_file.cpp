// The conversion before each source file was read once, kept as test code to run
// the new one against.

#include "old_pipeline/source_file.h"

#include <algorithm>
#include <cstdint>
#include <system_error>

#include "old_pipeline/source_readers.h"
#include "platform/file_reading.h"
#include "platform/file_system.h"
#include "platform/native_path.h"

namespace kj::old {
namespace {

bool IsPresent(const std::filesystem::path& file) {
    return !IsHiddenFile(file) && IsOrdinaryFile(file);
}

// The source names are ASCII: letters from A to Z are all the case there is.
bool EqualIgnoringCase(std::u16string_view a, std::string_view b) {
    auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? c - u'A' + u'a' : c; };
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(static_cast<unsigned char>(b[i]))) return false;
    }
    return true;
}

// Without double quotes every item ends at a separator or at the end of the
// bytes, so counting items is counting the last bytes of separators: a comma,
// an LF, or a CR with no LF after it (the LF of CR LF ends that separator).
bool EndsSeparator(std::string_view bytes, std::size_t at) {
    const char byte = bytes[at];
    if (byte == ',' || byte == '\n') return true;
    return byte == '\r' && (at + 1 == bytes.size() || bytes[at + 1] != '\n');
}

// The separator ends in [0, to), where `to` is below the size of `bytes`, so
// the byte after each CR can be read without a test. Counting stops soon
// after `enough`: a loop without branches over blocks of bytes, so that the
// compiler can vectorise it.
std::int64_t CountSeparatorEnds(std::string_view bytes, std::size_t to, std::int64_t enough) {
    // A one-byte count per block of 255 bytes cannot overflow, and lets the
    // compiler count 16 or 32 bytes at a time in one vector of byte counts.
    constexpr std::size_t kBlock = 255;
    const char* const data = bytes.data();
    std::int64_t count = 0;
    for (std::size_t block = 0; block < to && count < enough; block += kBlock) {
        const std::size_t stop = std::min(to, block + kBlock);
        std::uint8_t in_block = 0;
        for (std::size_t at = block; at < stop; ++at) {
            const char byte = data[at];
            in_block += (byte == ',') | (byte == '\n') | ((byte == '\r') & (data[at + 1] != '\n'));
        }
        count += in_block;
    }
    return count;
}

Result<int> CountByWalking(const SourceFile& file, int items_per_record) {
    return ForEachRecord(file, items_per_record, kAllRecords,
                         [](int, RecordItems) { return MaybeFailure(); });
}

}  // namespace

// How the walk goes, in separator ends: let `inside` be those before the last
// byte of the content. A record starts while its first item starts inside the
// content, that is after each `items` of them, so there are 1 + inside / items
// records. The last needs items - inside % items more items: the separator
// ends from the last content byte on, then the bytes after the last
// separator, when there are any.
Result<int> CountFileRecords(const SourceFile& file, int items_per_record) {
    const std::string_view bytes = file.bytes;
    const std::size_t content = ContentSize(bytes);
    if (items_per_record < 1 || bytes.substr(0, content).find('"') != std::string_view::npos) {
        return CountByWalking(file, items_per_record);
    }
    if (content == 0) return 0;

    const std::int64_t items = items_per_record;
    const std::int64_t inside =
        CountSeparatorEnds(bytes, content - 1, std::int64_t{kMaxRecords} * items);
    const std::int64_t records = 1 + inside / items;
    if (records > kMaxRecords) {
        return Failure{FailureKind::TooManyRecords, file.name, kMaxRecords + 1, {}, {}};
    }
    const std::int64_t needed = items - inside % items;
    std::int64_t found = 0;
    bool bytes_after_last = true;  // the last content byte follows any separator inside
    for (std::size_t at = content - 1; at < bytes.size() && found < needed; ++at) {
        if (EndsSeparator(bytes, at)) {
            ++found;
            bytes_after_last = at + 1 < bytes.size();
        }
    }
    if (found + (bytes_after_last ? 1 : 0) < needed) {
        return Failure{FailureKind::TruncatedRecord, file.name, records, {}, {}};
    }
    return static_cast<int>(records);
}

// Source folders come from Windows, where X5.TXT and x5.txt name the same
// file; on a case-sensitive system the smallest matching name is taken so the
// choice does not depend on the order of the folder listing.
std::optional<std::filesystem::path> FindSourceFile(const std::filesystem::path& folder,
                                                    std::string_view name) {
    std::filesystem::path exact = folder / PathFromUtf8(name);
    if (IsPresent(exact)) return WithStoredName(exact);

    std::optional<std::filesystem::path> best;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::filesystem::path& candidate = it->path();
        const std::filesystem::path candidate_name = candidate.filename();
        if (!EqualIgnoringCase(PathText(candidate_name), name) || !IsPresent(candidate)) continue;
        if (!best || candidate_name.native() < best->filename().native()) best = candidate;
    }
    return best;
}

Result<std::optional<SourceFile>> LoadSourceFile(const std::filesystem::path& folder,
                                                 std::string_view name) {
    std::optional<std::filesystem::path> path = FindSourceFile(folder, name);
    if (!path) return std::optional<SourceFile>();
    SourceFile file{path->filename(), {}};
    if (std::error_code error = ReadWholeFile(*path, file.bytes)) {
        return Failure{FailureKind::SourceUnreadable, file.name, 0, {}, {}, error};
    }
    return std::optional<SourceFile>(std::move(file));
}

}  // namespace kj::old
