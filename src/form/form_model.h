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

    // A drive list's Change event.
    void DriveChosen(Side side);
    // A folder list's Change event, raised whenever the user chooses a folder
    // (the one the list already shows included) and whenever the model
    // moves the list.
    void FolderChosen(Side side);
    // A list's folder can no longer be listed (it, a folder above it or its
    // medium has gone).
    void FolderGone(Side side);
    // The periodic look at both lists: a list whose folder has gone moves.
    void CheckFolders();
    // A drop the window's drop target accepted (TakeDrop).
    void Drop(Side side, const DroppedPath& drop);
    // The pointer crossed the bare background.
    void BackgroundCrossed();
    // The window became active again: folders may have come or gone.
    void Activated();
    void Execute();

    bool SuccessShowing() const { return success_showing_; }
    // The source folder the user chose, as its box shows it.
    const std::u16string& SourceFolderText() const { return source_text_; }

  private:
    class ExecuteAdapter;
    // Moves done by the model itself, not chosen by the user: the boxes and
    // the current folders stay as the user left them.
    class QuietMoves;

    bool RefuseBackslashName(const std::filesystem::path& folder);
    // After a success that left something out: one warning box saying what.
    void WarnOfWhatWasLeftOut(const Converted& converted);

    FormView& view_;
    Drives& drives_;
    MessageBoxes& boxes_;
    FolderKeeper* keeper_;
    DestinationExaminer examine_;
    std::u16string source_text_;
    // The folder last refused, so that one double click shows one message.
    std::filesystem::path refused_;
    bool success_showing_ = false;
    int quiet_moves_ = 0;
};

}  // namespace kj::form
