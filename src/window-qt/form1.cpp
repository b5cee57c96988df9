#include "window-qt/form1.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "window-qt/background_panel.h"
#include "window-qt/caption_frame.h"
#include "window-qt/drive_list.h"
#include "window-qt/row_list_view.h"
#include "window-qt/twips.h"
#include "window-qt/window_font.h"

namespace kj {
namespace {

const QColor kLightGrey(192, 192, 192);

QString Caption(form::Control role) {
    return QString::fromUtf16(form::LayoutOf(role).caption);
}

// Names a control, for the program and for a screen reader, and puts it in
// its place inside its container, all from the layout table.
template <class Widget>
Widget* Place(Widget* widget, form::Control role) {
    const form::ControlLayout& layout = form::LayoutOf(role);
    return PlaceControl(widget, layout.name, layout.place, form::AccessibleName(role),
                        form::AccessibleDescription(role));
}

void SetBackground(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
    if (role == QPalette::Window) widget->setAutoFillBackground(true);
}

QGroupBox* Frame(QWidget* parent, form::Control role) {
    auto* frame = Place(new CaptionFrame(Caption(role), parent), role);
    SetBackground(frame, QPalette::Window, kLightGrey);
    return frame;
}

QLabel* Label(QWidget* parent, form::Control role) {
    auto* label = Place(new QLabel(Caption(role), parent), role);
    SetBackground(label, QPalette::Window, kLightGrey);
    return label;
}

}  // namespace

Form1::Form1(Drives& drives, MessageBoxes& boxes, const form::StartFolders& start,
             form::FolderKeeper* keeper, QWidget* parent)
    : QWidget(parent), drives_(drives), model_(*this, drives, boxes, keeper) {
    setObjectName("Form1");
    setWindowTitle(QString::fromUtf16(kApplicationTitle));
    setFont(WindowFont());
    setFixedSize(TwipsToPixels(form::kFormWidthTwips), TwipsToPixels(form::kFormHeightTwips));
    // The window's own background is the system's window background.
    SetBackground(this, QPalette::Window, palette().color(QPalette::Base));
    CreateControls();
    SetTabOrder();
    ConnectEvents();
    AcceptDrops();
    Centre();
    model_.Load(start);
}

Form1::~Form1() {
    SetPointer(Pointer::Default);
    // The controls go before the model they draw from.
    delete background_;
}

void Form1::CreateControls() {
    using enum form::Control;
    background_ = Place(new BackgroundPanel(this), Background);
    SetBackground(background_, QPalette::Window, kLightGrey);

    status_frame_ = Frame(background_, StatusFrame);
    status_line_ = Label(status_frame_, StatusLine);
    // The text's line is taller than its ink: set 2 pixels low, the ink
    // still ends inside the label and keeps clear of the frame's caption.
    status_line_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    status_line_->setContentsMargins(0, 2, 0, 0);

    source_box_ = Place(new QLineEdit(background_), SourceBox);
    source_box_->setEnabled(false);
    // Disabled already; a screen reader is told as well that it takes no focus.
    source_box_->setFocusPolicy(Qt::NoFocus);
    // Disabled, yet as dark as any text: the style's grey for disabled text
    // is too pale to read on the box's grey.
    QPalette source_palette = source_box_->palette();
    source_palette.setColor(QPalette::Disabled, QPalette::Text,
                            source_palette.color(QPalette::Active, QPalette::Text));
    source_box_->setPalette(source_palette);
    destination_box_ = Place(new QLineEdit(background_), DestinationBox);
    // A little room keeps the first glyph off the box's border.
    for (QLineEdit* box : {destination_box_, source_box_}) box->setTextMargins(2, 0, 2, 0);

    exit_button_ = Place(new QPushButton(Caption(ExitButton), background_), ExitButton);
    execute_button_ = Place(new QPushButton(Caption(ExecuteButton), background_), ExecuteButton);
    for (QPushButton* button : {execute_button_, exit_button_}) {
        SetBackground(button, QPalette::Button, palette().color(QPalette::Base));
        // Enter presses the button that has the focus, as Space does.
        button->setAutoDefault(true);
    }

    form::DriveFolderLists& source = model_.Lists(form::Side::Source);
    source_frame_ = Frame(background_, SourceFrame);
    source_drive_list_ = Place(new DriveList(source.drive_list, source_frame_), SourceDriveList);
    source_folder_list_ =
        Place(new RowListView(source.folder_list, true, source_frame_), SourceFolderList);

    form::DriveFolderLists& destination = model_.Lists(form::Side::Destination);
    destination_frame_ = Frame(background_, DestinationFrame);
    destination_file_list_ =
        Place(new RowListView(model_.Files(), false, destination_frame_), DestinationFileList);
    destination_drive_list_ =
        Place(new DriveList(destination.drive_list, destination_frame_), DestinationDriveList);
    destination_folder_list_ = Place(
        new RowListView(destination.folder_list, true, destination_frame_), DestinationFolderList);

    source_label_ = Label(background_, SourceLabel);
    destination_label_ = Label(background_, DestinationLabel);
    // Each label reaches 5 pixels under its box, and a label is drawn under
    // the boxes, never over their edge.
    source_label_->stackUnder(source_box_);
    destination_label_->stackUnder(destination_box_);
}

void Form1::SetTabOrder() {
    // In the table's order. Frames, labels, the background and the disabled
    // source box take no focus; they keep their places all the same.
    QList<QWidget*> order;
    for (const form::ControlLayout& control : form::FormLayout()) {
        if (control.role == form::Control::Background) {
            order << background_;
        } else {
            order << findChild<QWidget*>(control.name);
        }
    }
    background_->setFocusPolicy(Qt::NoFocus);
    for (qsizetype i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

void Form1::Centre() {
    // Centred on the screen by the window's outer size, its title bar kept on
    // the screen when the window is the larger.
    const QScreen* screen = this->screen();
    if (screen == nullptr) return;
    const QRect area = screen->geometry();
    const QSize outer = frameGeometry().size();
    move(area.x() + std::max(0, (area.width() - outer.width()) / 2),
         area.y() + std::max(0, (area.height() - outer.height()) / 2));
}

}  // namespace kj
