#pragma once

// The form's one layout table: every control of the window by its role, with
// the name it has always had (Text1, Label3, ...), its container, its place
// in twips, its caption and its tab place. Both windows lay themselves out
// from this table; the original names live here and nowhere else in shared
// code.

#include <span>
#include <string>

namespace kj::form {

enum class Control {
    Background,
    DestinationFrame,
    DestinationFolderList,
    DestinationDriveList,
    DestinationFileList,
    SourceFrame,
    SourceFolderList,
    SourceDriveList,
    ExecuteButton,
    ExitButton,
    DestinationBox,
    DestinationLabel,
    SourceLabel,
    SourceBox,
    StatusFrame,
    StatusLine,
};

// A place inside the container, in twips (1/1440 inch; 15 to a pixel at
// 96 dots per inch).
struct TwipsPlace {
    int left;
    int top;
    int width;
    int height;
};

struct ControlLayout {
    Control role;
    const char* name;   // the control's own name in the original form
    Control container;  // the background holds itself
    TwipsPlace place;   // inside the container
    const char16_t* caption;
    int tab_place;  // 0 first; every control has one, focusable or not
};

// The form's client area, in twips.
inline constexpr int kFormWidthTwips = 9090;
inline constexpr int kFormHeightTwips = 6495;

// Every control, in tab order (containers before what they hold).
std::span<const ControlLayout> FormLayout();
const ControlLayout& LayoutOf(Control role);

// The name a screen reader says for the control: the caption of the label
// beside it (a path box) or of the frame around it (a list, the status
// line), or its own, as shown but without the blanks and the "：" that end
// it, and without the blanks that space a button's letters apart ("終  了"
// is read "終了"). The background has none, and the status line none of
// its own: it is read by what it says.
std::u16string AccessibleName(Control role);
// What kind of list the control is, where one frame holds several: the
// folders, the drives or the files; empty for any other control.
std::u16string AccessibleDescription(Control role);

}  // namespace kj::form
