#pragma once

// The form below both windows: what the user has chosen (the source folder,
// the destination box's text as typed, whether the success text shows) and
// every rule of the window's events. A window forwards its raw events here
// and draws what the model tells its FormView.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "execute/execute_command.h"
#include "execute/message_boxes.h"
#include "form/batch_dialog.h"
#include "form/file_list_model.h"
#include "form/form_events.h"
#include "form/form_view.h"
#include "form/kept_folders.h"
#include "form/start_folders.h"
#include "platform/drives.h"

namespace kj::form {

class FormModel {
  public:
    // `keeper`, when given, keeps the folders of each successful conversion
    // for the window's next start.
    FormModel(FormView& view, Drives& drives, MessageBoxes& boxes, FolderKeeper* keeper = nullptr,
              DestinationExaminer examine = ExamineDestination);
    FormModel(const FormModel&) = delete;
    FormModel& operator=(const FormModel&) = delete;

    // The form is shown: both lists on their start folders, the boxes
    // naming them, the destination folder list focused.
    void Load(const StartFolders& start = {});

    // The lists a window draws, and to which it hands its lists' events; a
    // list's Change event comes back here.
    DriveFolderLists& Lists(Side side) { return side == Side::Source ? source_ : destination_; }
    // The destination's file list, of the destination folder list's folder.
    FileListModel& Files() { return files_; }

    // The look at the lists the window's timer runs every second: folders and
    // drives that came or went show, a list whose folder has gone moves to
    // the nearest one left. Nothing changes while a mouse button is held, so
    // that no row moves under a pending click.
    void Look(bool mouse_button_held);
    // A drop the window's drop target accepted (TakeDrop).
    void Drop(Side side, const DroppedPath& drop);
    // The pointer crossed the bare background.
    void BackgroundCrossed();
    void Execute();
    // Converts many folders at once, the user having agreed: planned and
    // checked first (PlanDestinations off the window's thread, then
    // PrepareBatch), then shown in the batch dialog. Where they are and
    // where they went are kept for the next start when something was
    // converted.
    void RunBatch(BatchWanted batch);
    // The form's close control: true when the form may close now. While a
    // command runs the form closes once it has ended; a batch stops first.
    bool CloseRequested();

    bool SuccessShowing() const { return success_showing_; }
    // The source folder the user chose, as its box shows it.
    const std::u16string& SourceFolderText() const { return source_text_; }

  private:
    class ExecuteAdapter;
    // Moves done by the model itself, not chosen by the user: the boxes and
    // the current folders stay as the user left them.
    class QuietMoves;
    class Busy;

    // A drive list's Change event.
    void DriveChosen(Side side);
    // A folder list's Change event, raised whenever the user chooses a folder
    // (the one the list already shows included) and whenever the model
    // moves the list.
    void FolderChosen(Side side);
    // A list's folder can no longer be listed (it, a folder above it or its
    // medium has gone).
    void FolderGone(Side side);
    void LookAtLists();
    bool RefuseBackslashName(const std::filesystem::path& folder);
    // After a success that left something out: one warning box saying what.
    void WarnOfWhatWasLeftOut(const Converted& converted);

    FormView& view_;
    Drives& drives_;
    MessageBoxes& boxes_;
    FolderKeeper* keeper_;
    DestinationExaminer examine_;
    DriveFolderLists destination_;
    DriveFolderLists source_;
    FileListModel files_;
    std::u16string source_text_;
    // The folder last refused, so that one double click shows one message.
    std::filesystem::path refused_;
    bool success_showing_ = false;
    int quiet_moves_ = 0;
    BatchDialogModel* batch_ = nullptr;  // while the batch dialog shows
    int busy_ = 0;                       // commands under way (Busy)
    bool close_pending_ = false;
};

}  // namespace kj::form
