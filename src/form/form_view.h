#pragma once

// The one narrow view a window gives the form model: the model decides, the
// window draws what it is told and hands every raw event of its controls to
// the model. The lists a window draws from the model's list models, which
// tell it when what they show has changed.

#include <functional>
#include <string>
#include <string_view>

#include "execute/execute_command.h"
#include "form/batch_dialog.h"

namespace kj::form {

// The two halves of the form: the destination file and the source folder.
enum class Side { Destination, Source };

// Where the model sends the keyboard.
enum class FormFocus {
    DestinationFolderList,
    DestinationBoxAllSelected,  // the whole text selected, ready to be typed over
    SourceFolderList,           // the source box itself is disabled
};

class FormView {
  public:
    virtual ~FormView() = default;
    virtual std::u16string DestinationBoxText() const = 0;
    virtual void SetBoxText(Side side, const std::u16string& text) = 0;
    // One or two lines, separated by "\n".
    virtual void SetStatusText(const std::u16string& text) = 0;
    // Whether one line fits the status line's width in its font.
    virtual bool FitsStatusLine(std::u16string_view line) const = 0;
    virtual void SetFocus(FormFocus focus) = 0;
    virtual void SetPointer(Pointer pointer) = 0;
    // As ExecuteView::WaitFor.
    virtual void WaitFor(const std::function<void()>& work) = 0;
    // Shows the batch dialog over the form, modal, starts the batch and
    // returns once the dialog has closed.
    virtual void ShowBatch(BatchDialogModel& batch) = 0;
    // Closes the form: the program ends.
    virtual void CloseForm() = 0;
};

}  // namespace kj::form
