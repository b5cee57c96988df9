#pragma once

// What went wrong in a conversion, with the file, record, item and value at
// fault. The Japanese wording for the user is made in one place
// (wording/failure_messages.h).

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <variant>

namespace kj {

struct ConversionSummary;

enum class FailureKind {
    SourceFolderMissing,      // file: the folder
    SourceUnreadable,         // file: the source file; detail: the system's reason
    SourceFolderUnreadable,   // file: the source folder, whose names cannot be looked at or
                              // listed; error: the system's reason
    SourceNotFile,            // file: a source name that holds no file; found: what it holds
    TruncatedRecord,          // file, record: the file ends inside that record
    TooManyRecords,           // file: more than 32,767 records
    TooManyPoints,            // record: X5 count + X100 count above 32,767
    TooManyTitleItems,        // file: more than 50 items
    NumberOutOfRange,         // value: a number beyond the range of a double; file, record, item:
                              // where it was read, when known
    DestinationIsSource,      // file: the destination, which is one of the source files
    DestinationUnwritable,    // file: the destination; detail: the system's reason
    DestinationIsOtherFile,   // file: the destination, an existing file that is no judgement file
    DestinationUnreadable,    // file: the destination, an existing file that could not be read to
                              // tell whether it is a judgement file; error: the system's reason
    ReservedName,             // file: the path whose last name the system keeps for itself
    NameUnfitForWindows,      // file: a file whose name Windows cannot hold, though this system can
    FolderNotCreated,         // file: the folder; detail: the system's reason
    JudgementFileUnreadable,  // file: a judgement file to be shown; error: the system's reason
    OutputIsShownFile,        // file: show's output, which is the judgement file it shows
    OutputIsOtherFile,        // file: show's output, an existing file show did not write
    OutputUnreadable,         // file: show's output, an existing file that could not be read to
                              // tell what it is; error: the system's reason
    OutputUnwritable,         // file: show's output; error: the system's reason
    RefusedByChecks,  // file: the destination, not written because the checks found wrong values
                      // in a strict run; refused: what the conversion found
    StandardOutputUnwritable,  // error: the system's reason
    Unexpected,                // the program met what it was not made for; error: a reason if known
};

struct Failure {
    FailureKind kind;
    std::filesystem::path file{};  // native path or file name, as the failing step knew it
    std::int64_t record = 0;       // 1-based record number, 0 when none applies
    std::u16string value{};        // the offending text, when one applies
    std::string detail{};          // a further reason in words, when one applies
    std::error_code error{};       // the operating system's reason, when one applies
    std::int64_t item = 0;         // 1-based item number within the record, 0 when none applies
    // Characters of the whole offending text when `value` holds only its
    // start; 0 when `value` is whole.
    std::int64_t value_length = 0;
    // SourceNotFile: what stands at the name instead of a file (a link to
    // nothing is `symlink`).
    std::filesystem::file_type found = std::filesystem::file_type::none;
    // RefusedByChecks: what the conversion found, the file it did not write.
    std::shared_ptr<const ConversionSummary> refused{};
};

using MaybeFailure = std::optional<Failure>;

// A value or the failure that kept it from being made.
template <class T>
class [[nodiscard]] Result {
  public:
    Result(T value) : state_(std::move(value)) {}
    Result(Failure failure) : state_(std::move(failure)) {}

    bool ok() const { return state_.index() == 0; }
    const T& value() const { return std::get<0>(state_); }
    T& value() { return std::get<0>(state_); }
    const Failure& failure() const { return std::get<1>(state_); }

  private:
    std::variant<T, Failure> state_;
};

}  // namespace kj
