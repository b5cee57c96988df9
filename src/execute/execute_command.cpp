#include "execute/execute_command.h"

#include <exception>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "conversion/run_conversion.h"
#include "failures/failure.h"
#include "failures/failure_messages.h"
#include "paths/path_checks.h"
#include "platform/native_path.h"
#include "platform/utf8.h"
#include "text/delimited.h"
#include "text/trim.h"

namespace kj {
namespace {

constexpr char16_t kPathNotCorrect[] = u"指定されたパスは正しくありません。";
constexpr char16_t kNoFileNameSelected[] = u"変換先ファイル名が選択されていません。";
constexpr char16_t kFileNameNotCorrect[] = u"指定されたファイル名は正しくありません。";
constexpr char16_t kCreateFolderQuestion[] = u"フォルダがありません。新規作成しますか？";
constexpr char16_t kUnexpectedError[] = u"変換中に予期しないエラーが発生しました。";

// The path piece table has entries 0 to 256; with entry 0 unused, a path with
// more backslashes than this would not fit.
constexpr int kMaxBackslashes = 255;
constexpr std::size_t kPieceEntries = 257;

// Puts the status line and the pointer back on every way out of the command
// except a finished conversion, so that "converting" never outlives it.
class ExecuteGuard {
  public:
    explicit ExecuteGuard(ExecuteView& view) : view_(view) {}
    ExecuteGuard(const ExecuteGuard&) = delete;
    ExecuteGuard& operator=(const ExecuteGuard&) = delete;
    ~ExecuteGuard() {
        if (finished_) return;
        try {
            view_.SetStatusText(u"");
            if (hourglass_) view_.SetPointer(kPointerDefault);
        } catch (...) {
            // Nothing more can be done for a window that refuses its own texts.
        }
    }

    void ShowHourglass() {
        hourglass_ = true;
        view_.SetPointer(kPointerHourglass);
    }
    void Finish() { finished_ = true; }

  private:
    ExecuteView& view_;
    bool hourglass_ = false;
    bool finished_ = false;
};

// Everything one press of Execute works with.
struct Run {
    ExecuteView& view;
    MessageBoxes& boxes;
    Drives& drives;
    ExecuteGuard& guard;
};

Failure FailureAt(FailureKind kind, const std::u16string& path_text, std::string detail = {}) {
    Failure failure{};
    failure.kind = kind;
    failure.file = PathFromText(path_text);
    failure.detail = std::move(detail);
    return failure;
}

void ShowFailure(MessageBoxes& boxes, const Failure& failure) {
    boxes.Show(DescribeFailure(failure), kStyleExclamation, kApplicationTitle);
}

// A directory entry of any kind (folder or ordinary file) at the path text.
bool EntryExists(const Drives& drives, const std::u16string& path_text) {
    const auto native = drives.Resolve(path_text);
    if (!native) return false;
    std::error_code error;
    const auto status = std::filesystem::symlink_status(*native, error);
    return std::filesystem::status_known(status) &&
           status.type() != std::filesystem::file_type::not_found &&
           status.type() != std::filesystem::file_type::none;
}

// The folders of a normalised destination ("C:\A\B\name\"), outermost first:
// "C:\A", "C:\A\B". The drive part and the file name are not folders.
std::vector<std::u16string> DestinationFolders(const std::u16string& destination, int backslashes) {
    std::vector<std::u16string> pieces(kPieceEntries);
    SplitByChar(destination, u"\\", pieces);
    std::vector<std::u16string> folders;
    std::u16string folder = pieces[1];
    for (int i = 2; i <= backslashes - 1; ++i) {
        folder += u'\\';
        folder += pieces[i];
        folders.push_back(folder);
    }
    return folders;
}

enum class FolderAnswer { NoneMissing, Create, Declined };

// Asks once, about the first missing folder only.
FolderAnswer AskForMissingFolders(const Run& run, const std::vector<std::u16string>& folders) {
    for (const auto& folder : folders) {
        if (EntryExists(run.drives, folder)) continue;
        const MessageBoxAnswer answer =
            run.boxes.Show(kCreateFolderQuestion, kStyleQuestion + kStyleYesNo, kApplicationTitle);
        return answer == kAnswerYes ? FolderAnswer::Create : FolderAnswer::Declined;
    }
    return FolderAnswer::NoneMissing;
}

// Creates the missing folders from the top down, each inside one that exists
// or was just made.
bool CreateMissingFolders(const Run& run, const std::vector<std::u16string>& folders) {
    for (const auto& folder : folders) {
        if (EntryExists(run.drives, folder)) continue;
        const auto native = run.drives.Resolve(folder);
        std::error_code error;
        if (native) std::filesystem::create_directory(*native, error);
        if (!native || error) {
            Failure failure{FailureKind::FolderNotCreated, PathFromText(folder)};
            failure.error = error;
            ShowFailure(run.boxes, failure);
            return false;
        }
    }
    return true;
}

// Resolves both trimmed paths and converts. False after reporting a failure.
bool Convert(const Run& run, const std::u16string& source, const std::u16string& destination) {
    const auto source_folder = run.drives.Resolve(source);
    if (!source_folder) {
        ShowFailure(run.boxes, FailureAt(FailureKind::SourceFolderMissing, source));
        return false;
    }
    const auto destination_file = run.drives.Resolve(destination);
    if (!destination_file) {
        ShowFailure(run.boxes, FailureAt(FailureKind::DestinationUnwritable, destination));
        return false;
    }
    const auto result = RunConversion(*source_folder, *destination_file);
    if (!result.ok()) {
        ShowFailure(run.boxes, result.failure());
        return false;
    }
    return true;
}

void RunSteps(const Run& run, std::int16_t& conversion_done) {
    run.view.SetStatusText(kStatusConverting);

    std::u16string source = run.view.SourceText();
    if (!ValidateFolderPath(source, run.drives, run.boxes)) {
        run.boxes.Show(kPathNotCorrect, kStyleExclamation, source);
        // The source box is disabled; its folder list is where it is changed.
        run.view.FocusSourceFolderList();
        return;
    }
    std::u16string destination = run.view.DestinationText();
    if (!ValidateFolderPath(destination, run.drives, run.boxes)) {
        run.boxes.Show(kPathNotCorrect, kStyleExclamation, destination);
        run.view.FocusDestinationWithAllSelected();
        return;
    }

    const std::u16string destination_box = run.view.DestinationText();
    const std::u16string trimmed_destination = Trim(destination_box);
    const std::u16string trimmed_source = Trim(run.view.SourceText());

    if (!destination_box.empty() && destination_box.back() == u'\\') {
        run.boxes.Show(kNoFileNameSelected, kStyleOkOnly, kApplicationTitle);
        return;
    }
    // A path too deep for the piece table is refused before the probe leaves
    // an empty file behind or any folder is made.
    const int backslashes = CountChar(destination, u"\\");
    if (backslashes > kMaxBackslashes || !IsValidFileName(trimmed_destination, run.drives)) {
        run.boxes.Show(kFileNameNotCorrect, kStyleExclamation, trimmed_destination);
        return;
    }

    const auto folders = DestinationFolders(destination, backslashes);
    const FolderAnswer answer = AskForMissingFolders(run, folders);
    if (answer == FolderAnswer::Declined) return;
    if (answer == FolderAnswer::Create && !CreateMissingFolders(run, folders)) return;

    run.guard.ShowHourglass();
    if (!Convert(run, trimmed_source, trimmed_destination)) return;
    conversion_done = 1;
    run.view.SetStatusText(kStatusDone);
    run.view.SetPointer(kPointerDefault);
    run.guard.Finish();
}

// Nothing may escape into the window's event loop: whatever was thrown is
// shown as a failure.
void ReportUnexpected(MessageBoxes& boxes, const char* what) {
    try {
        std::u16string text = kUnexpectedError;
        if (what != nullptr && *what != '\0') text += u"\n" + FromUtf8(what);
        boxes.Show(text, kStyleExclamation, kApplicationTitle);
    } catch (...) {
        // The box itself failed; the guard still restores the window.
    }
}

}  // namespace

void ExecuteCommand(ExecuteView& view, MessageBoxes& boxes, Drives& drives,
                    std::int16_t& conversion_done) {
    ExecuteGuard guard(view);
    try {
        RunSteps(Run{view, boxes, drives, guard}, conversion_done);
    } catch (const std::exception& error) {
        ReportUnexpected(boxes, error.what());
    } catch (...) {
        ReportUnexpected(boxes, nullptr);
    }
}

}  // namespace kj
