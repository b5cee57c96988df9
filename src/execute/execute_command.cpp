#include "execute/execute_command.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "batch/batch_plan.h"
#include "conversion/run_conversion.h"
#include "failures/failure.h"
#include "failures/unexpected_failure.h"
#include "paths/path_checks.h"
#include "platform/file_system.h"
#include "platform/folder_listing.h"
#include "platform/native_path.h"
#include "platform/utf8.h"
#include "text/delimited.h"
#include "text/middle_cut.h"
#include "text/trim.h"
#include "wording/batch_window_texts.h"
#include "wording/execute_messages.h"
#include "wording/failure_messages.h"
#include "wording/form_texts.h"
#include "wording/status_texts.h"

namespace kj {
namespace {

namespace fs = std::filesystem;

// The path piece table has entries 0 to 256; with entry 0 unused, a path with
// more backslashes than this would not fit.
constexpr int kMaxBackslashes = 255;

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
        view_.SetPointer(Pointer::Busy);
    }
    // The probe made this file; it goes again unless a conversion fills it.
    void ProbeMade(fs::path file) { probe_made_ = std::move(file); }
    void ConversionWritten() { probe_made_.clear(); }

    void PutBack() {
        if (put_back_) return;
        put_back_ = true;
        if (!probe_made_.empty()) RemoveIfEmpty(probe_made_);
        view_.SetStatusText(u"");
        if (hourglass_) view_.SetPointer(Pointer::Default);
    }
    void Finish() { finished_ = true; }

  private:
    ExecuteView& view_;
    fs::path probe_made_;
    bool hourglass_ = false;
    bool put_back_ = false;
    bool finished_ = false;
};

// A failure the source data caused is corrected by choosing another source
// folder; any other one at the destination.
bool IsSourceFailure(FailureKind kind) {
    switch (kind) {
        case FailureKind::SourceFolderMissing:
        case FailureKind::SourceUnreadable:
        case FailureKind::SourceFolderUnreadable:
        case FailureKind::SourceNotFile:
        case FailureKind::TruncatedRecord:
        case FailureKind::TooManyRecords:
        case FailureKind::TooManyPoints:
        case FailureKind::TooManyTitleItems:
        case FailureKind::NumberOutOfRange:
            return true;
        default:
            return false;
    }
}

// Everything one press of Execute works with.
struct Run {
    ExecuteView& view;
    MessageBoxes& boxes;
    Drives& drives;
    ExecuteGuard& guard;
    const DestinationExaminer& examine;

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
    // Ends the command where the source folder list is the thing to correct.
    void RefuseSource(const std::u16string& text, int style, const std::u16string& title) const {
        Refuse(text, style, title);
        view.FocusSourceFolderList();
    }
    void ReportFailure(const Failure& failure) const {
        Report(failure, IsSourceFailure(failure.kind));
    }
    // A failure of the source folder itself, whatever its kind.
    void ReportSourceFailure(const Failure& failure) const { Report(failure, true); }

  private:
    void Report(const Failure& failure, bool source) const {
        const ShowPath shown = PathsAsShown(drives);
        const std::u16string text = DescribeFailure(failure, shown);
        if (source) {
            RefuseSource(text, kStyleExclamation, kApplicationTitle);
        } else {
            RefuseDestination(text, kStyleExclamation, kApplicationTitle);
        }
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

// A directory entry of any kind (folder or ordinary file) at the path.
bool EntryExists(const fs::path& path) {
    std::error_code error;
    const auto status = fs::symlink_status(path, error);
    return fs::status_known(status) && status.type() != fs::file_type::not_found &&
           status.type() != fs::file_type::none;
}

// The folders of a normalised destination ("C:\A\B\name\"), outermost first,
// each as the drive's root and the names up to it make it: those of "C:\A"
// and "C:\A\B". The drive part and the file name are not folders.
std::vector<fs::path> DestinationFolders(const Drives& drives, const std::u16string& destination) {
    std::vector<fs::path> way = drives.ResolveWay(destination).value_or(std::vector<fs::path>{});
    if (!way.empty()) way.pop_back();
    return way;
}

enum class FolderAnswer { NoneMissing, Create, Declined };

// Asks once, about the first missing folder only.
FolderAnswer AskForMissingFolders(const Run& run, const std::vector<fs::path>& folders) {
    for (const fs::path& folder : folders) {
        if (EntryExists(folder)) continue;
        const MessageBoxAnswer answer =
            run.boxes.Show(kCreateFolderQuestion, kStyleQuestion + kStyleYesNo, kApplicationTitle);
        return answer == kAnswerYes ? FolderAnswer::Create : FolderAnswer::Declined;
    }
    return FolderAnswer::NoneMissing;
}

// Creates the missing folders from the top down, each inside one that exists
// or was just made. False after reporting a failure.
bool CreateMissingFolders(const Run& run, const std::vector<fs::path>& folders) {
    for (const fs::path& folder : folders) {
        if (EntryExists(folder)) continue;
        std::error_code error;
        fs::create_directory(folder, error);
        if (error) {
            Failure failure{FailureKind::FolderNotCreated, folder};
            failure.error = error;
            run.ReportFailure(failure);
            return false;
        }
    }
    return true;
}

// Converts into the probed destination. The summary after success; nothing
// after reporting a failure.
std::optional<ConversionSummary> Convert(const Run& run, const CheckedPaths& paths) {
    const auto result = RunCheckedConversion(paths);
    if (!result.ok()) {
        run.ReportFailure(result.failure());
        return std::nullopt;
    }
    run.guard.ConversionWritten();
    return result.value();
}

// A folder whose name the system would cut ("site ", "site.") is refused as
// convert refuses it: its folder test would find "site", and then none of
// its files. The box's text is trimmed of blanks, so such a name is told by
// the folder that bears it, looked for among its parent's folders before the
// text is trimmed. False after reporting it.
bool MayReadSourceName(const Run& run, const std::u16string& source) {
    const std::size_t last_separator = source.find_last_of(u'\\');
    if (last_separator == std::u16string::npos) return true;
    const fs::path name = PathFromText(source.substr(last_separator + 1));
    if (!IsReservedName(name)) return true;
    const auto parent = run.drives.Resolve(source.substr(0, last_separator + 1));
    std::vector<fs::path> folders;
    if (!parent || ListSubfolders(*parent, folders)) return true;
    if (std::find(folders.begin(), folders.end(), name) == folders.end()) return true;
    run.ReportSourceFailure(Failure{FailureKind::ReservedName, name});
    return false;
}

// The source folder the user chose, still there. Nothing after reporting it
// missing: a folder that went away is never replaced by another one.
std::optional<CheckedSourceFolder> ChosenSourceFolder(const Run& run,
                                                      const std::u16string& source) {
    const auto folder = run.drives.Resolve(source);
    if (!folder) {
        run.ReportSourceFailure(Failure{FailureKind::SourceFolderMissing, PathFromText(source)});
        return std::nullopt;
    }
    Result<CheckedSourceFolder> checked = CheckSource(*folder);
    if (!checked.ok()) {
        run.ReportSourceFailure(checked.failure());
        return std::nullopt;
    }
    return std::move(checked.value());
}

// The folder the destination box names: the box's own folder, or, when it
// names a file (there or not yet), the folder that file is in.
std::u16string DestinationFolderText(const Drives& drives, const std::u16string& box) {
    std::u16string text = Trim(ReadPathBox(box));
    const std::size_t last = text.find_last_of(u'\\');
    if (last == std::u16string::npos || last + 1 == text.size()) return text;
    const std::optional<fs::path> named = drives.Resolve(text);
    std::error_code error;
    if (named && fs::is_directory(*named, error)) return text;
    // "C:\r.dat" is in "C:\", the drive's root.
    text.erase(last == 2 && text[1] == u':' ? last + 1 : last);
    return text;
}

// The destination folder of a batch, checked as a destination's folder is:
// the path check, then the folders missing on the way, made when the user
// agrees. Nothing after telling why it cannot be used.
std::optional<fs::path> CheckedDestinationFolder(const Run& run, EndingBoxes& check_boxes,
                                                 std::u16string text) {
    if (!ValidateFolderPath(text, run.drives, check_boxes) ||
        CountChar(text, u"\\") > kMaxBackslashes) {
        run.RefuseDestination(kPathNotCorrect, kStyleExclamation, text);
        return std::nullopt;
    }
    const std::optional<fs::path> folder = run.drives.Resolve(text);
    const std::optional<std::vector<fs::path>> way = run.drives.ResolveWay(text);
    if (!folder || !way) {
        run.RefuseDestination(kPathNotCorrect, kStyleExclamation, text);
        return std::nullopt;
    }
    const FolderAnswer answer = AskForMissingFolders(run, *way);
    if (answer == FolderAnswer::Declined) return std::nullopt;
    if (answer == FolderAnswer::Create && !CreateMissingFolders(run, *way)) return std::nullopt;
    std::error_code error;
    if (!fs::is_directory(*folder, error)) {
        run.RefuseDestination(kPathNotCorrect, kStyleExclamation, text);
        return std::nullopt;
    }
    return folder;
}

enum class BatchOffer { Declined, Accepted, Ended };

// Asks whether to convert many folders at once into the folder the
// destination box names; on Yes checks that folder. Asked with the
// converting text showing, as every question on the way is.
BatchOffer AskForBatch(const Run& run, EndingBoxes& check_boxes,
                       const std::function<std::u16string(const std::u16string&)>& question,
                       std::optional<fs::path>& destination) {
    const std::u16string folder_text =
        DestinationFolderText(run.drives, run.view.DestinationText());
    const MessageBoxAnswer answer =
        run.boxes.Show(question(folder_text), kStyleQuestion + kStyleYesNo, kApplicationTitle);
    if (answer != kAnswerYes) return BatchOffer::Declined;
    destination = CheckedDestinationFolder(run, check_boxes, folder_text);
    return destination ? BatchOffer::Accepted : BatchOffer::Ended;
}

// A chosen folder that holds no source file but has subfolders that hold
// some is a project's folder of sites: the user is asked, before the
// destination is looked at, whether to convert those at once. No goes on
// with the folder itself.
BatchOffer OfferBatch(const Run& run, EndingBoxes& check_boxes, const CheckedSourceFolder& source,
                      const std::u16string& source_text, std::optional<BatchWanted>& wanted) {
    // A project's folder may hold a thousand sites, each looked into, while
    // the status line asks the user to wait.
    bool holds_sources = false;
    Result<std::vector<BatchFolder>> folders = std::vector<BatchFolder>{};
    run.view.WaitFor([&] {
        holds_sources = HoldsSources(source.path());
        if (!holds_sources) folders = FindSiteFolders(source.path());
    });
    if (holds_sources || !folders.ok()) return BatchOffer::Declined;
    const auto sites = static_cast<std::size_t>(
        std::count_if(folders.value().begin(), folders.value().end(),
                      [](const BatchFolder& f) { return f.has_sources || f.unfit_for_windows; }));
    if (sites == 0) return BatchOffer::Declined;
    std::optional<fs::path> destination;
    const BatchOffer offer = AskForBatch(
        run, check_boxes,
        [&](const std::u16string& folder) { return BatchQuestion(source_text, sites, folder); },
        destination);
    if (offer == BatchOffer::Accepted) {
        wanted = BatchWanted{std::move(folders.value()), source.path(), *destination};
    }
    return offer;
}

// The one folder the chosen folders are in, when they are all in one.
std::optional<fs::path> CommonParent(const std::vector<BatchFolder>& folders) {
    if (folders.empty()) return std::nullopt;
    const fs::path parent = folders.front().source.parent_path();
    for (const BatchFolder& folder : folders) {
        if (folder.source.parent_path() != parent) return std::nullopt;
    }
    return parent;
}

// The destination box, read and resolved once: the text the checks
// normalised, the text as typed (trimmed), the native file the typed text
// names and the native folders the normalised text walks through.
struct Destination {
    std::u16string checked;
    std::u16string typed;
    std::vector<fs::path> folders;
    std::optional<fs::path> file;
};

std::optional<Destination> CheckedDestination(const Run& run, EndingBoxes& check_boxes) {
    const std::u16string box = ReadPathBox(run.view.DestinationText());
    Destination destination{box, Trim(box), {}, std::nullopt};
    if (!ValidateFolderPath(destination.checked, run.drives, check_boxes)) {
        run.RefuseDestination(kPathNotCorrect, kStyleExclamation, destination.checked);
        return std::nullopt;
    }
    if (!box.empty() && box.back() == u'\\') {
        run.RefuseDestination(kNoFileNameSelected, kStyleOkOnly, kApplicationTitle);
        return std::nullopt;
    }
    // A path too deep for the piece table is refused before the probe leaves
    // an empty file behind or any folder is made.
    const int backslashes = CountChar(destination.checked, u"\\");
    if (backslashes <= kMaxBackslashes) {
        destination.file = run.drives.Resolve(destination.typed);
        destination.folders = DestinationFolders(run.drives, destination.checked);
    }
    return destination;
}

// A name the system keeps for a device is told as such, never as a system
// error; the command ends here.
void RefuseReservedName(const Run& run, const fs::path& file) {
    Failure failure{};
    failure.kind = FailureKind::ReservedName;
    failure.file = file;
    run.ReportFailure(failure);
}

// What may be opened as the judgement file: an ordinary file or nothing yet.
// A folder, a device or a pipe is refused before the probe opens it (a pipe
// would hold the window until something wrote into it).
bool MayProbe(const Run& run, const Destination& destination) {
    return destination.file && MayNameFile(destination.typed) &&
           run.examine(*destination.file) != ExistingDestination::NotRegularFile;
}

// A file that is there and is not a judgement file is replaced only when the
// user says so; No is the default. One that cannot be read to tell is not
// replaced: the user learns why. False when the command ends here.
bool MayReplace(const Run& run, const ProbedFile& probed) {
    if (probed.created) return true;
    const ExaminedDestination found = run.examine(probed.native);
    if (found == ExistingDestination::Unreadable) {
        run.ReportFailure(*DestinationRefusal(found, probed.native));
        return false;
    }
    if (found != ExistingDestination::OtherFile) return true;
    const MessageBoxAnswer answer =
        run.boxes.Show(NotJudgementFileQuestion(ShownPath(run.drives, probed.native)),
                       kStyleExclamation + kStyleYesNo + kStyleDefaultSecond, kApplicationTitle);
    if (answer == kAnswerYes) return true;
    run.guard.PutBack();
    run.view.FocusDestinationWithAllSelected();
    return false;
}

ExecuteOutcome OfferSteps(const Run& run, const std::vector<fs::path>& chosen) {
    run.view.SetStatusText(kStatusConverting);
    EndingBoxes check_boxes(run);
    std::vector<BatchFolder> folders = SiteFoldersOf(chosen);
    const std::optional<fs::path> parent = CommonParent(folders);
    std::optional<fs::path> destination;
    const BatchOffer offer = AskForBatch(
        run, check_boxes,
        [&](const std::u16string& folder) {
            return parent ? BatchQuestion(ShownPath(run.drives, *parent), folders.size(), folder)
                          : ChosenFoldersBatchQuestion(folders.size(), folder);
        },
        destination);
    if (offer != BatchOffer::Accepted || folders.empty()) return {};
    const fs::path kept = parent.value_or(folders.front().source.parent_path());
    return {std::nullopt, BatchWanted{std::move(folders), kept, *destination}};
}

ExecuteOutcome RunSteps(const Run& run) {
    run.view.SetStatusText(kStatusConverting);
    EndingBoxes check_boxes(run);

    std::u16string source = run.view.SourceText();
    if (!ValidateFolderPath(source, run.drives, check_boxes)) {
        // The source box is disabled; its folder list is where it is changed.
        run.RefuseSource(kPathNotCorrect, kStyleExclamation, source);
        return {};
    }
    if (!MayReadSourceName(run, run.view.SourceText())) return {};
    const std::u16string trimmed_source = Trim(run.view.SourceText());
    const std::optional<CheckedSourceFolder> source_folder =
        ChosenSourceFolder(run, trimmed_source);
    if (!source_folder) return {};
    std::optional<BatchWanted> batch;
    switch (OfferBatch(run, check_boxes, *source_folder, trimmed_source, batch)) {
        case BatchOffer::Accepted:
            return {std::nullopt, std::move(batch)};
        case BatchOffer::Ended:
            return {};
        case BatchOffer::Declined:
            break;
    }

    const std::optional<Destination> destination = CheckedDestination(run, check_boxes);
    if (!destination) return {};
    ProbedFile probed;
    if (destination->file && IsReservedName(destination->file->filename())) {
        RefuseReservedName(run, *destination->file);
        return {};
    }
    if (MayProbe(run, *destination)) probed = ProbeFile(*destination->file);
    if (probed.created) run.guard.ProbeMade(probed.native);
    if (!probed.valid) {
        run.RefuseDestination(kFileNameNotCorrect, kStyleExclamation, destination->typed);
        return {};
    }
    const Result<CheckedPaths> paths = CheckPaths(*source_folder, probed.native);
    if (!paths.ok()) {
        run.ReportFailure(paths.failure());
        return {};
    }
    if (!MayReplace(run, probed)) return {};

    const FolderAnswer answer = AskForMissingFolders(run, destination->folders);
    if (answer == FolderAnswer::Declined) return {};
    if (answer == FolderAnswer::Create && !CreateMissingFolders(run, destination->folders)) {
        return {};
    }

    run.guard.ShowHourglass();
    const std::optional<ConversionSummary> summary = Convert(run, paths.value());
    if (!summary) return {};
    const FitsLine fits = [&run](std::u16string_view line) {
        return run.view.FitsStatusLine(line);
    };
    run.view.SetStatusText(
        DoneStatusText(ShownPath(run.drives, paths.value().destination()), *summary, fits));
    run.view.SetPointer(Pointer::Default);
    run.guard.Finish();
    return {Converted{paths.value().source_folder(), paths.value().destination(), *summary},
            std::nullopt};
}

// Nothing may escape into the window's event loop: whatever was thrown is
// shown as a failure, the window put back first.
void ReportUnexpected(ExecuteGuard& guard, MessageBoxes& boxes) {
    const Failure failure = FailureOfCurrentException();
    try {
        guard.PutBack();
    } catch (...) {
        // The box is still worth showing.
    }
    try {
        boxes.Show(DescribeFailure(failure), kStyleExclamation, kApplicationTitle);
    } catch (...) {
        // The box itself failed; the guard still restores the window.
    }
}

}  // namespace

std::u16string ShownPath(const Drives& drives, const fs::path& path) {
    return path.is_absolute() ? drives.ShowFolder(path) : PathText(path);
}

ShowPath PathsAsShown(const Drives& drives) {
    return [&drives](const fs::path& path) { return ShownPath(drives, path); };
}

ExecuteOutcome OfferFolders(ExecuteView& view, MessageBoxes& boxes, Drives& drives,
                            const std::vector<fs::path>& folders) {
    ExecuteGuard guard(view);
    try {
        return OfferSteps(Run{view, boxes, drives, guard, ExamineDestination}, folders);
    } catch (...) {
        ReportUnexpected(guard, boxes);
    }
    return {};
}

ExecuteOutcome ExecuteCommand(ExecuteView& view, MessageBoxes& boxes, Drives& drives,
                              const DestinationExaminer& examine) {
    ExecuteGuard guard(view);
    try {
        return RunSteps(Run{view, boxes, drives, guard, examine});
    } catch (...) {
        ReportUnexpected(guard, boxes);
    }
    return {};
}

}  // namespace kj
