#include "execute/execute_command.h"

#include <exception>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "conversion/run_conversion.h"
#include "failures/failure.h"
#include "paths/path_checks.h"
#include "platform/native_path.h"
#include "platform/utf8.h"
#include "text/delimited.h"
#include "text/trim.h"
#include "wording/failure_messages.h"

namespace kj {
namespace {

namespace fs = std::filesystem;

constexpr char16_t kPathNotCorrect[] = u"指定されたパスは正しくありません。";
constexpr char16_t kNoFileNameSelected[] = u"変換先ファイル名が選択されていません。";
constexpr char16_t kFileNameNotCorrect[] = u"指定されたファイル名は正しくありません。";
constexpr char16_t kCreateFolderQuestion[] = u"フォルダがありません。新規作成しますか？";
constexpr char16_t kUnexpectedError[] = u"変換中に予期しないエラーが発生しました。";

// The path piece table has entries 0 to 256; with entry 0 unused, a path with
// more backslashes than this would not fit.
constexpr int kMaxBackslashes = 255;
constexpr std::size_t kPieceEntries = 257;

// A path as the window shows it ("C:\OUT\r.dat"); a bare file name stays as it is.
std::u16string ShownPath(const Drives& drives, const fs::path& path) {
    if (!path.is_absolute()) return PathText(path);
    return drives.ShowFolder(path);
}

// Only an ordinary file that is still empty goes: whatever has been written
// into it since the probe is somebody's data.
void RemoveIfEmpty(const fs::path& file) {
    std::error_code error;
    if (!fs::is_regular_file(fs::symlink_status(file, error)) || error) return;
    if (fs::file_size(file, error) != 0 || error) return;
    fs::remove(file, error);
}

// Puts the window and the disk back on every way out of the command but a
// finished conversion: the status line empty, the default pointer, and no
// empty file where the probe made one. A failure puts them back before its
// message box is shown, so that no box stands over the hourglass or under a
// status line that still says "converting".
class ExecuteGuard {
  public:
    explicit ExecuteGuard(ExecuteView& view) : view_(view) {}
    ExecuteGuard(const ExecuteGuard&) = delete;
    ExecuteGuard& operator=(const ExecuteGuard&) = delete;
    ~ExecuteGuard() {
        if (finished_) return;
        try {
            PutBack();
        } catch (...) {
            // Nothing more can be done for a window that refuses its own texts.
        }
    }

    void ShowHourglass() {
        hourglass_ = true;
        view_.SetPointer(kPointerHourglass);
    }
    // The probe made this file; it goes again unless a conversion fills it.
    void ProbeMade(fs::path file) { probe_made_ = std::move(file); }
    void ConversionWritten() { probe_made_.clear(); }

    void PutBack() {
        if (put_back_) return;
        put_back_ = true;
        if (!probe_made_.empty()) RemoveIfEmpty(probe_made_);
        view_.SetStatusText(u"");
        if (hourglass_) view_.SetPointer(kPointerDefault);
    }
    void Finish() { finished_ = true; }

  private:
    ExecuteView& view_;
    fs::path probe_made_;
    bool hourglass_ = false;
    bool put_back_ = false;
    bool finished_ = false;
};

// Everything one press of Execute works with.
struct Run {
    ExecuteView& view;
    MessageBoxes& boxes;
    Drives& drives;
    ExecuteGuard& guard;

    // Ends the command with a message, the window put back first.
    void Refuse(const std::u16string& text, int style, const std::u16string& title) const {
        guard.PutBack();
        boxes.Show(text, style, title);
    }
    // Ends the command where the destination box is the thing to correct.
    void RefuseDestination(const std::u16string& text, int style,
                           const std::u16string& title) const {
        Refuse(text, style, title);
        view.FocusDestinationWithAllSelected();
    }
    void ReportFailure(const Failure& failure) const {
        const auto shown = [this](const fs::path& path) { return ShownPath(drives, path); };
        RefuseDestination(DescribeFailure(failure, shown), kStyleExclamation, kApplicationTitle);
    }
};

// The boxes of the path checks: each of them ends the command.
class EndingBoxes : public MessageBoxes {
  public:
    explicit EndingBoxes(const Run& run) : run_(run) {}
    MessageBoxAnswer Show(const std::u16string& text, int style,
                          const std::u16string& title) override {
        run_.guard.PutBack();
        return run_.boxes.Show(text, style, title);
    }

  private:
    const Run& run_;
};

Failure FailureAt(FailureKind kind, const Drives& drives, const std::u16string& path_text) {
    Failure failure{};
    failure.kind = kind;
    failure.file = drives.Resolve(path_text).value_or(PathFromText(path_text));
    return failure;
}

// A directory entry of any kind (folder or ordinary file) at the path text.
bool EntryExists(const Drives& drives, const std::u16string& path_text) {
    const auto native = drives.Resolve(path_text);
    if (!native) return false;
    std::error_code error;
    const auto status = fs::symlink_status(*native, error);
    return fs::status_known(status) && status.type() != fs::file_type::not_found &&
           status.type() != fs::file_type::none;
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
// or was just made. False after reporting a failure.
bool CreateMissingFolders(const Run& run, const std::vector<std::u16string>& folders) {
    for (const auto& folder : folders) {
        if (EntryExists(run.drives, folder)) continue;
        const auto native = run.drives.Resolve(folder);
        std::error_code error;
        if (native) fs::create_directory(*native, error);
        if (!native || error) {
            Failure failure = FailureAt(FailureKind::FolderNotCreated, run.drives, folder);
            failure.error = error;
            run.ReportFailure(failure);
            return false;
        }
    }
    return true;
}

// Converts into the probed destination. False after reporting a failure.
bool Convert(const Run& run, const std::u16string& source, const fs::path& destination) {
    const auto source_folder = run.drives.Resolve(source);
    if (!source_folder) {
        run.ReportFailure(FailureAt(FailureKind::SourceFolderMissing, run.drives, source));
        return false;
    }
    const auto result = RunConversion(*source_folder, destination);
    if (!result.ok()) {
        run.ReportFailure(result.failure());
        return false;
    }
    run.guard.ConversionWritten();
    return true;
}

void RunSteps(const Run& run, std::int16_t& conversion_done) {
    run.view.SetStatusText(kStatusConverting);
    EndingBoxes check_boxes(run);

    std::u16string source = run.view.SourceText();
    if (!ValidateFolderPath(source, run.drives, check_boxes)) {
        run.Refuse(kPathNotCorrect, kStyleExclamation, source);
        // The source box is disabled; its folder list is where it is changed.
        run.view.FocusSourceFolderList();
        return;
    }
    std::u16string destination = run.view.DestinationText();
    if (!ValidateFolderPath(destination, run.drives, check_boxes)) {
        run.RefuseDestination(kPathNotCorrect, kStyleExclamation, destination);
        return;
    }

    const std::u16string destination_box = run.view.DestinationText();
    const std::u16string trimmed_destination = Trim(destination_box);
    const std::u16string trimmed_source = Trim(run.view.SourceText());

    if (!destination_box.empty() && destination_box.back() == u'\\') {
        run.RefuseDestination(kNoFileNameSelected, kStyleOkOnly, kApplicationTitle);
        return;
    }
    // A path too deep for the piece table is refused before the probe leaves
    // an empty file behind or any folder is made.
    const int backslashes = CountChar(destination, u"\\");
    ProbedFile probed;
    if (backslashes <= kMaxBackslashes) probed = ProbeFileName(trimmed_destination, run.drives);
    if (probed.created) run.guard.ProbeMade(probed.native);
    if (!probed.valid) {
        run.RefuseDestination(kFileNameNotCorrect, kStyleExclamation, trimmed_destination);
        return;
    }

    const auto folders = DestinationFolders(destination, backslashes);
    const FolderAnswer answer = AskForMissingFolders(run, folders);
    if (answer == FolderAnswer::Declined) return;
    if (answer == FolderAnswer::Create && !CreateMissingFolders(run, folders)) return;

    run.guard.ShowHourglass();
    if (!Convert(run, trimmed_source, probed.native)) return;
    conversion_done = 1;
    run.view.SetStatusText(kStatusDone);
    run.view.SetPointer(kPointerDefault);
    run.guard.Finish();
}

// Nothing may escape into the window's event loop: whatever was thrown is
// shown as a failure, the window put back first.
void ReportUnexpected(ExecuteGuard& guard, MessageBoxes& boxes, const char* what) {
    try {
        guard.PutBack();
    } catch (...) {
        // The box is still worth showing.
    }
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
        ReportUnexpected(guard, boxes, error.what());
    } catch (...) {
        ReportUnexpected(guard, boxes, nullptr);
    }
}

}  // namespace kj
