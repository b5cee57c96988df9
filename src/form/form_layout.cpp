/*
 * Holds the table of the window's controls and derives from it what a screen reader is told.
 * Layout code reads the rows through FormLayout or LayoutOf. AccessibleName first maps a control
 * to the one whose caption names it, then strips that caption of its spacing, so a caption changed
 * in the table changes the spoken name too. AccessibleDescription adds the kind of list, taken
 * from the form texts.
 */
#include "form/form_layout.h"

#include <array>

#include "wording/form_texts.h"

namespace kj::form {
namespace {

using enum Control;

// The status frame is taller than the original's one line: the notice under
// the success text takes a second line.
constexpr std::array<ControlLayout, 16> kLayout = {{
    {Background, "Picture1", Background, {0, 0, 9075, 6495}, u"", 0},
    {DestinationFrame, "Frame1", Background, {3540, 1620, 5175, 2895}, u"変換先ﾌｫﾙﾀﾞ名選択", 1},
    {DestinationFolderList, "Dir1", DestinationFrame, {120, 420, 2415, 1530}, u"", 2},
    {DestinationDriveList, "Drive1", DestinationFrame, {120, 2220, 2415, 390}, u"", 3},
    {DestinationFileList, "File1", DestinationFrame, {2640, 420, 2415, 2190}, u"", 4},
    {SourceFrame, "Frame2", Background, {240, 1620, 3135, 2895}, u"変換元ﾌｫﾙﾀﾞ名選択", 5},
    {SourceFolderList, "Dir2", SourceFrame, {180, 420, 2595, 1530}, u"", 6},
    {SourceDriveList, "Drive2", SourceFrame, {180, 2220, 2595, 390}, u"", 7},
    {ExecuteButton, "Command1", Background, {2520, 5580, 1935, 555}, u"実  行", 8},
    {ExitButton, "Command2", Background, {5160, 5580, 2055, 555}, u"終  了", 9},
    {DestinationBox, "Text1", Background, {2400, 840, 6255, 405}, u"", 10},
    {DestinationLabel, "Label1", Background, {240, 900, 2235, 315}, u"変換先ﾌｧｲﾙ名  ：", 11},
    {SourceLabel, "Label2", Background, {240, 300, 2235, 315}, u"変換元ﾌｫﾙﾀﾞ名 ：", 12},
    {SourceBox, "Text2", Background, {2400, 240, 6255, 405}, u"", 13},
    {StatusFrame, "Frame3", Background, {240, 4605, 8475, 900}, u"メッセージ", 14},
    {StatusLine, "Label3", StatusFrame, {180, 240, 8175, 600}, u"", 15},
}};

}  // namespace

std::span<const ControlLayout> FormLayout() {
    // The table is a constant of static lifetime, so the span and the references from LayoutOf
    // stay valid throughout the run.
    return kLayout;
}

const ControlLayout& LayoutOf(Control role) {
    for (const ControlLayout& control : kLayout) {
        if (control.role == role) return control;
    }
    // Each role has a row, so this is reached only for a value outside the enumeration; it gives
    // the background's row.
    return kLayout.front();
}

namespace {

// The control whose caption names `role`.
Control NamedBy(Control role) {
    switch (role) {
        case DestinationBox:
            return DestinationLabel;
        case SourceBox:
            return SourceLabel;
        case DestinationFolderList:
        case DestinationDriveList:
        case DestinationFileList:
            return DestinationFrame;
        case SourceFolderList:
        case SourceDriveList:
            return SourceFrame;
        default:
            // Frames, labels, buttons and the background are named by their own caption.
            return role;
    }
}

bool EndsACaption(char16_t letter) {
    // Captions mix widths, so the ideographic space and the full-width colon count along with the
    // ASCII ones.
    return letter == u' ' || letter == u'\u3000' || letter == u'：' || letter == u':';
}

}  // namespace

std::u16string AccessibleName(Control role) {
    // The status line is read by what it says, and told again when that changes.
    if (role == StatusLine) return {};
    // For the destination box this takes the label's "変換先ﾌｧｲﾙ名  ："; the loop drops the colon, then
    // the two blanks, leaving "変換先ﾌｧｲﾙ名". The background's empty caption passes through unchanged.
    std::u16string name = LayoutOf(NamedBy(role)).caption;
    while (!name.empty() && EndsACaption(name.back())) name.pop_back();
    // These blanks stand between the letters, where trimming the end cannot reach them: "実  行"
    // becomes "実行".
    if (role == ExecuteButton || role == ExitButton) std::erase(name, u' ');
    return name;
}

// The lists in one frame share its caption as their name, so this text is what tells them apart.
std::u16string AccessibleDescription(Control role) {
    switch (role) {
        case DestinationFolderList:
        case SourceFolderList:
            return kFolderListKind;
        case DestinationDriveList:
        case SourceDriveList:
            return kDriveListKind;
        case DestinationFileList:
            return kFileListKind;
        default:
            return {};
    }
}

}  // namespace kj::form
