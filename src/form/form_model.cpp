#include "form/form_model.h"

#include <utility>

#include "form/batch_start.h"
#include "paths/path_checks.h"
#include "platform/file_system.h"
#include "text/trim.h"
#include "wording/batch_window_texts.h"
#include "wording/conversion_notice.h"
#include "wording/form_texts.h"

namespace kj::form {

namespace fs = std::filesystem;

// The Execute command's view of the form: the source is the folder the user
// chose, whatever the lists show since.
class FormModel::ExecuteAdapter final : public ExecuteView {
  public:
    explicit ExecuteAdapter(FormModel& model) : model_(model) {}

    std::u16string DestinationText() const override { return model_.view_.DestinationBoxText(); }
    std::u16string SourceText() const override { return model_.source_text_; }
    void SetStatusText(const std::u16string& text) override { model_.view_.SetStatusText(text); }
    bool FitsStatusLine(std::u16string_view line) const override {
        return model_.view_.FitsStatusLine(line);
    }
    void FocusDestinationWithAllSelected() override {
        model_.view_.SetFocus(FormFocus::DestinationBoxAllSelected);
    }
    void FocusSourceFolderList() override { model_.view_.SetFocus(FormFocus::SourceFolderList); }
    void SetPointer(Pointer pointer) override { model_.view_.SetPointer(pointer); }
    void WaitFor(const std::function<void()>& work) override { model_.view_.WaitFor(work); }

  private:
    FormModel& model_;
};

class FormModel::QuietMoves {
  public:
    explicit QuietMoves(FormModel& model) : model_(model) { ++model_.quiet_moves_; }
    ~QuietMoves() { --model_.quiet_moves_; }
    QuietMoves(const QuietMoves&) = delete;
    QuietMoves& operator=(const QuietMoves&) = delete;

  private:
    FormModel& model_;
};

FormModel::FormModel(FormView& view, Drives& drives, MessageBoxes& boxes, FolderKeeper* keeper,
                     DestinationExaminer examine)
    : view_(view),
      drives_(drives),
      boxes_(boxes),
      keeper_(keeper),
      examine_(std::move(examine)),
      destination_(drives),
      source_(drives) {
    for (Side side : {Side::Destination, Side::Source}) {
        Lists(side).drive_list.OnChange([this, side] { DriveChosen(side); });
        Lists(side).folder_list.OnChange([this, side] { FolderChosen(side); });
    }
}

void FormModel::Load(const StartFolders& start) {
    {
        QuietMoves quiet(*this);
        ShowStartFolders(drives_, destination_, source_);
        if (start.destination) MoveLists(drives_, destination_, *start.destination);
        if (start.source) MoveLists(drives_, source_, *start.source);
    }
    const fs::path& destination = destination_.folder_list.Folder();
    files_.SetFolder(destination);
    success_showing_ = false;
    view_.SetBoxText(Side::Destination, FolderBoxText(drives_, destination));
    // The folder the destination list shows is current, as choosing it would
    // make it: a name typed after the drive alone ("C:rel.dat") goes there,
    // wherever the program was started.
    drives_.SetCurrentFolder(destination);
    source_text_ = FolderBoxText(drives_, source_.folder_list.Folder());
    view_.SetBoxText(Side::Source, source_text_);
    view_.SetFocus(FormFocus::DestinationFolderList);
}

void FormModel::DriveChosen(Side side) {
    form::DriveChosen(drives_, Lists(side));
}

void FormModel::FolderChosen(Side side) {
    const fs::path folder = Lists(side).folder_list.Folder();
    if (side == Side::Destination) files_.SetFolder(folder);
    if (quiet_moves_ > 0 || RefuseBackslashName(folder)) return;
    const std::u16string text = FolderBoxText(drives_, folder);
    if (side == Side::Source) source_text_ = text;
    view_.SetBoxText(side, text);
    drives_.SetCurrentFolder(folder);
}

bool FormModel::RefuseBackslashName(const fs::path& folder) {
    const std::u16string name = NameHoldingBackslash(folder);
    if (name.empty()) {
        refused_.clear();
        return false;
    }
    if (std::exchange(refused_, folder) != folder) {
        boxes_.Show(BackslashInFolderName(name), kStyleExclamation, kApplicationTitle);
    }
    return true;
}

void FormModel::FolderGone(Side side) {
    // The list may show the nearest folder that is there; what the user chose
    // stays in the boxes, for Execute to refuse should it still be gone.
    QuietMoves quiet(*this);
    form::FolderGone(drives_, Lists(side));
}

// Nor while a command runs: its boxes and its batch show over lists that
// stay as the command found them, and a batch's thousand files are listed
// once, when it has ended.
void FormModel::Look(bool mouse_button_held) {
    if (!mouse_button_held && busy_ == 0) LookAtLists();
}

// A command under way: the form closes only once the outermost has ended.
class FormModel::Busy {
  public:
    explicit Busy(FormModel& model) : model_(model) { ++model_.busy_; }
    ~Busy() {
        if (--model_.busy_ == 0 && std::exchange(model_.close_pending_, false)) {
            model_.view_.CloseForm();
        }
    }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

  private:
    FormModel& model_;
};

void FormModel::LookAtLists() {
    const std::vector<char> there = drives_.DrivesThere();
    for (Side side : {Side::Destination, Side::Source}) {
        DriveFolderLists& lists = Lists(side);
        if (CanListFolder(lists.folder_list.Folder())) {
            lists.folder_list.Look();
        } else {
            FolderGone(side);
        }
        // After the folder list: a drive that went leaves once the list is off it.
        lists.drive_list.ListDrives(there);
    }
    files_.Look();
}

void FormModel::Drop(Side side, const DroppedPath& drop) {
    if (!drop.folders.empty()) {
        const Busy busy(*this);
        ExecuteAdapter adapter(*this);
        ExecuteOutcome outcome = OfferFolders(adapter, boxes_, drives_, drop.folders);
        if (outcome.batch) RunBatch(std::move(*outcome.batch));
        return;
    }
    // A drop is a choice even of the folder the list already shows, which
    // raises no Change event: the folder is chosen here once.
    {
        QuietMoves quiet(*this);
        if (!MoveLists(drives_, Lists(side), drop.folder)) return;
    }
    FolderChosen(side);
    if (drop.destination_text) view_.SetBoxText(Side::Destination, *drop.destination_text);
}

void FormModel::BackgroundCrossed() {
    if (!success_showing_) return;
    view_.SetStatusText(u"");
    success_showing_ = false;
}

void FormModel::Execute() {
    const Busy busy(*this);
    ExecuteAdapter adapter(*this);
    ExecuteOutcome outcome = ExecuteCommand(adapter, boxes_, drives_, examine_);
    success_showing_ = outcome.converted.has_value();
    if (outcome.converted && keeper_ != nullptr) {
        keeper_->Write(
            {outcome.converted->source_folder, outcome.converted->destination.parent_path()});
    }
    if (outcome.batch) {
        RunBatch(std::move(*outcome.batch));
        return;
    }
    // The judgement file, and any folder made for it, show at once.
    LookAtLists();
    if (outcome.converted) WarnOfWhatWasLeftOut(*outcome.converted);
}

void FormModel::WarnOfWhatWasLeftOut(const Converted& converted) {
    // The success text and the file written stay in sight behind the box.
    const std::vector<std::u16string> notice = NoticeLines(converted.summary, Trim(source_text_));
    if (notice.empty()) return;
    boxes_.Show(NoticeBoxText(drives_.ShowFolder(converted.destination), notice), kStyleExclamation,
                kApplicationTitle);
}

void FormModel::RunBatch(BatchWanted wanted) {
    const Busy busy(*this);
    // Each destination is looked at: a thousand of them on a slow disk.
    BatchPlan plan;
    view_.WaitFor(
        [&] { plan = PlanDestinations(std::move(wanted.folders), wanted.destination_folder); });
    const std::unique_ptr<BatchDialogModel> batch =
        PrepareBatch(std::move(plan), wanted.destination_folder, boxes_, PathsAsShown(drives_));
    if (!batch) return;
    batch_ = batch.get();
    view_.ShowBatch(*batch);
    batch_ = nullptr;
    if (batch->Tally().converted > 0 && keeper_ != nullptr) {
        keeper_->Write({wanted.source_folder, wanted.destination_folder});
    }
    // The closing count stays on the status line as a success text does;
    // the reasons for the skipped, should they not fit, are in the dialog.
    const std::u16string summary = batch->Summary();
    view_.SetStatusText(view_.FitsStatusLine(summary) ? summary : BatchCountsText(batch->Tally()));
    success_showing_ = true;
    LookAtLists();
}

bool FormModel::CloseRequested() {
    if (busy_ == 0) return true;
    close_pending_ = true;
    if (batch_ != nullptr) batch_->CloseRequested();
    return false;
}

}  // namespace kj::form
