/*
 * Builds the window: a grey panel over the whole form, with boxes, labels, buttons and two framed
 * pairs of drive and folder lists at fixed places given in twips. The constructor's order matters:
 * the controls must exist before anything else uses them, the start folders are set before the
 * signals are connected, and Load comes last to centre the window and fill the path boxes from the
 * folder lists. From then on the connected signals carry each choice to the handlers.
 */
#include "window/form1.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "form/form_events.h"
#include "window/background_panel.h"
#include "window/caption_frame.h"
#include "window/drive_folder_lists.h"
#include "window/drive_list.h"
#include "window/file_list.h"
#include "window/folder_list.h"
#include "window/twips.h"
#include "window/window_font.h"

namespace kj {
namespace {

const QColor kLightGrey(192, 192, 192);

// Names a control and puts it in its place inside its container.
template <class Control>
Control* Place(Control* control, const char* name, const QRect& place) {
    control->setObjectName(name);
    control->setGeometry(place);
    return control;
}

// Changes one colour in the widget's own palette. A child widget lets its parent's background show
// through unless it fills its own, so the Window role needs autoFillBackground; the Button role is
// painted by the button itself.
void SetBackground(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
    if (role == QPalette::Window) widget->setAutoFillBackground(true);
}

QGroupBox* Frame(QWidget* parent, const char* name, const QRect& place, const char16_t* caption) {
    auto* frame = Place(new CaptionFrame(QString::fromUtf16(caption), parent), name, place);
    SetBackground(frame, QPalette::Window, kLightGrey);
    return frame;
}

QLabel* Label(QWidget* parent, const char* name, const QRect& place, const char16_t* caption) {
    auto* label = Place(new QLabel(QString::fromUtf16(caption), parent), name, place);
    SetBackground(label, QPalette::Window, kLightGrey);
    return label;
}

}  // namespace

Form1::Form1(Drives& drives, MessageBoxes& boxes, QWidget* parent)
    : QWidget(parent), drives_(drives), boxes_(boxes) {
    setObjectName("Form1");
    setWindowTitle(QString::fromUtf16(kApplicationTitle));
    setFont(WindowFont());
    // No layout manager is used: each control has a fixed rectangle, so the window must keep its
    // size.
    setFixedSize(TwipsToPixels(9090), TwipsToPixels(6495));
    // The window's own background is the system's window background.
    SetBackground(this, QPalette::Window, palette().color(QPalette::Base));
    CreateControls();
    SetTabOrder();
    // Must come before ConnectEvents, so that setting the start folders sets off no handlers; the
    // file list and the path boxes are filled directly instead.
    ShowCurrentFolder();
    ConnectEvents();
    AcceptDrops();
    Load();
}

Form1::~Form1() {
    // The hourglass is an override cursor of the whole application and would outlast the window.
    // SetPointer does nothing when it is not showing.
    SetPointer(kPointerDefault);
}

void Form1::CreateControls() {
    background_ = Place(new BackgroundPanel(this), "Picture1", TwipsRect(0, 0, 9075, 6495));
    SetBackground(background_, QPalette::Window, kLightGrey);

    message_frame_ = Frame(background_, "Frame3", TwipsRect(240, 4740, 8475, 675), u"メッセージ");
    status_label_ = Label(message_frame_, "Label3", TwipsRect(180, 240, 8175, 315), u"");
    // The text's line is taller than its ink: set 2 pixels low, the ink
    // still ends inside the label and keeps clear of the frame's caption.
    status_label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    status_label_->setContentsMargins(0, 2, 0, 0);

    source_edit_ = Place(new QLineEdit(background_), "Text2", TwipsRect(2400, 240, 6255, 405));
    // Disabled, so the user cannot type here; the text is derived from the source folder list.
    source_edit_->setEnabled(false);
    destination_edit_ = Place(new QLineEdit(background_), "Text1", TwipsRect(2400, 840, 6255, 405));
    // A little room keeps the first glyph off the box's border.
    for (QLineEdit* edit : {destination_edit_, source_edit_}) edit->setTextMargins(2, 0, 2, 0);

    exit_button_ = Place(new QPushButton(QString::fromUtf16(u"終  了"), background_), "Command2",
                         TwipsRect(5160, 5580, 2055, 555));
    execute_button_ = Place(new QPushButton(QString::fromUtf16(u"実  行"), background_), "Command1",
                            TwipsRect(2520, 5580, 1935, 555));
    for (QPushButton* button : {execute_button_, exit_button_}) {
        SetBackground(button, QPalette::Button, palette().color(QPalette::Base));
        // Enter presses the button that has the focus, as Space does.
        button->setAutoDefault(true);
    }

    source_frame_ =
        Frame(background_, "Frame2", TwipsRect(240, 1620, 3135, 2895), u"変換元ﾌｫﾙﾀﾞ名選択");
    // Places inside a frame count from the frame's corner: with Frame2 at 240, 1620 this list
    // stands at 420, 3840 on the background.
    source_drives_ =
        Place(new DriveList(drives_, source_frame_), "Drive2", TwipsRect(180, 2220, 2595, 390));
    source_folders_ =
        Place(new FolderList(drives_, source_frame_), "Dir2", TwipsRect(180, 420, 2595, 1530));

    destination_frame_ =
        Frame(background_, "Frame1", TwipsRect(3540, 1620, 5175, 2895), u"変換先ﾌｫﾙﾀﾞ名選択");
    destination_files_ =
        Place(new FileList(destination_frame_), "File1", TwipsRect(2640, 420, 2415, 2190));
    destination_drives_ = Place(new DriveList(drives_, destination_frame_), "Drive1",
                                TwipsRect(120, 2220, 2415, 390));
    destination_folders_ =
        Place(new FolderList(drives_, destination_frame_), "Dir1", TwipsRect(120, 420, 2415, 1530));

    // This label ends at 240 + 2235 = 2475 twips, 75 past the left edge of its box at 2400, so the
    // two overlap.
    source_label_ =
        Label(background_, "Label2", TwipsRect(240, 300, 2235, 315), u"変換元ﾌｫﾙﾀﾞ名 ：");
    destination_label_ =
        Label(background_, "Label1", TwipsRect(240, 900, 2235, 315), u"変換先ﾌｧｲﾙ名  ：");
    // Each label reaches 5 pixels under its box, and a label is drawn under
    // the boxes, never over their edge.
    source_label_->stackUnder(source_edit_);
    // stackUnder orders siblings only, so a label and its box must both be children of
    // background_.
    destination_label_->stackUnder(destination_edit_);
}

void Form1::SetTabOrder() {
    // Frames, labels, the background and the disabled source box take no focus;
    // they keep their places in the order all the same.
    const QList<QWidget*> order = {
        background_,        destination_frame_, destination_folders_, destination_drives_,
        destination_files_, source_frame_,      source_folders_,      source_drives_,
        execute_button_,    exit_button_,       destination_edit_,    destination_label_,
        source_label_,      source_edit_,       message_frame_,       status_label_};
    background_->setFocusPolicy(Qt::NoFocus);
    // Each call puts the second widget right after the first, so the pairs must run front to back:
    // 16 widgets make 15 calls, and the loop starts at 1 to have a predecessor.
    for (qsizetype i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

void Form1::ShowCurrentFolder() {
    QtDriveFolderLists destination(*destination_drives_, *destination_folders_);
    QtDriveFolderLists source(*source_drives_, *source_folders_);
    ShowStartFolders(drives_, destination, source);
    // The changed signal is not connected yet, so the file list gets its folder here.
    destination_files_->SetFolder(destination_folders_->Folder());
}

void Form1::ConnectEvents() {
    // Each lambda ties a drive list to the folder list of its own side, so one handler serves
    // both; a crossed pair would move the wrong tree.
    connect(destination_drives_, &QComboBox::currentIndexChanged, this,
            [this] { OnDriveChosen(*destination_drives_, *destination_folders_); });
    connect(source_drives_, &QComboBox::currentIndexChanged, this,
            [this] { OnDriveChosen(*source_drives_, *source_folders_); });
    connect(destination_folders_, &FolderList::changed, this, &Form1::OnDestinationFolderChosen);
    connect(source_folders_, &FolderList::changed, this, &Form1::OnSourceFolderChosen);
    connect(destination_folders_, &FolderList::folderGone, this,
            [this] { OnFolderGone(*destination_drives_, *destination_folders_); });
    connect(source_folders_, &FolderList::folderGone, this,
            [this] { OnFolderGone(*source_drives_, *source_folders_); });
    connect(background_, &BackgroundPanel::bareMouseMove, this, &Form1::OnBackgroundMouseMove);
    connect(execute_button_, &QPushButton::clicked, this, &Form1::OnExecute);
    connect(exit_button_, &QPushButton::clicked, this, &QWidget::close);
}

void Form1::Load() {
    // Centred on the screen by the window's outer size.
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->geometry();
        const QSize outer = frameGeometry().size();
        // On a screen that starts at x = 1920 and is 1920 wide, a window 600 wide goes to 1920 +
        // (1920 - 600) / 2 = 2580; without area.x() it would land on another screen.
        move(area.x() + (area.width() - outer.width()) / 2,
             area.y() + (area.height() - outer.height()) / 2);
    }
    conversion_done_ = 0;
    // The boxes are still empty, as no handler ran for the start folders; later changes reach them
    // through the two folder handlers.
    destination_edit_->setText(
        QString::fromStdU16String(FolderBoxText(drives_, destination_folders_->Folder())));
    source_edit_->setText(
        QString::fromStdU16String(FolderBoxText(drives_, source_folders_->Folder())));
    destination_folders_->setFocus();
}

}  // namespace kj
