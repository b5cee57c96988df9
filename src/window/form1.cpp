#include "window/form1.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "window/background_panel.h"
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

void SetBackground(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
    if (role == QPalette::Window) widget->setAutoFillBackground(true);
}

QGroupBox* Frame(QWidget* parent, const char* name, const QRect& place, const char16_t* caption) {
    auto* frame = Place(new QGroupBox(QString::fromUtf16(caption), parent), name, place);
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
    setFixedSize(TwipsToPixels(9090), TwipsToPixels(6495));
    // The window's own background is the system's window background.
    SetBackground(this, QPalette::Window, palette().color(QPalette::Base));
    CreateControls();
    SetTabOrder();
    ShowCurrentFolder();
    ConnectEvents();
    AcceptDrops();
    Load();
}

Form1::~Form1() {
    SetPointer(kPointerDefault);
}

void Form1::CreateControls() {
    picture1_ = Place(new BackgroundPanel(this), "Picture1", TwipsRect(0, 0, 9075, 6495));
    SetBackground(picture1_, QPalette::Window, kLightGrey);

    frame3_ = Frame(picture1_, "Frame3", TwipsRect(240, 4740, 8475, 675), u"メッセージ");
    label3_ = Label(frame3_, "Label3", TwipsRect(180, 240, 8175, 315), u"");

    text2_ = Place(new QLineEdit(picture1_), "Text2", TwipsRect(2400, 240, 6255, 405));
    text2_->setEnabled(false);
    text1_ = Place(new QLineEdit(picture1_), "Text1", TwipsRect(2400, 840, 6255, 405));
    // A little room keeps the first glyph off the box's border.
    for (QLineEdit* text : {text1_, text2_}) text->setTextMargins(2, 0, 2, 0);

    command2_ = Place(new QPushButton(QString::fromUtf16(u"終  了"), picture1_), "Command2",
                      TwipsRect(5160, 5580, 2055, 555));
    command1_ = Place(new QPushButton(QString::fromUtf16(u"実  行"), picture1_), "Command1",
                      TwipsRect(2520, 5580, 1935, 555));
    for (QPushButton* command : {command1_, command2_}) {
        SetBackground(command, QPalette::Button, palette().color(QPalette::Base));
    }

    frame2_ = Frame(picture1_, "Frame2", TwipsRect(240, 1620, 3135, 2895), u"変換元ﾌｫﾙﾀﾞ名選択");
    drive2_ = Place(new DriveList(drives_, frame2_), "Drive2", TwipsRect(180, 2220, 2595, 390));
    dir2_ = Place(new FolderList(drives_, frame2_), "Dir2", TwipsRect(180, 420, 2595, 1530));

    frame1_ = Frame(picture1_, "Frame1", TwipsRect(3540, 1620, 5175, 2895), u"変換先ﾌｫﾙﾀﾞ名選択");
    file1_ = Place(new FileList(frame1_), "File1", TwipsRect(2640, 420, 2415, 2190));
    drive1_ = Place(new DriveList(drives_, frame1_), "Drive1", TwipsRect(120, 2220, 2415, 390));
    dir1_ = Place(new FolderList(drives_, frame1_), "Dir1", TwipsRect(120, 420, 2415, 1530));

    label2_ = Label(picture1_, "Label2", TwipsRect(240, 300, 2235, 315), u"変換元ﾌｫﾙﾀﾞ名 ：");
    label1_ = Label(picture1_, "Label1", TwipsRect(240, 900, 2235, 315), u"変換先ﾌｧｲﾙ名  ：");
}

void Form1::SetTabOrder() {
    // Frames, labels, the background and the disabled Text2 take no focus;
    // they keep their places in the order all the same.
    const QList<QWidget*> order = {picture1_, frame1_, dir1_,     drive1_,   file1_, frame2_,
                                   dir2_,     drive2_, command1_, command2_, text1_, label1_,
                                   label2_,   text2_,  frame3_,   label3_};
    picture1_->setFocusPolicy(Qt::NoFocus);
    for (qsizetype i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

void Form1::ShowCurrentFolder() {
    // Both drive lists show the current drive, both folder lists its current
    // folder, the file list what that folder holds.
    const char current = drives_.CurrentDrive();
    drive1_->ShowQuietly(current);
    drive2_->ShowQuietly(current);
    const std::filesystem::path folder = drives_.CurrentFolder(current);
    dir1_->SetFolder(folder);
    dir2_->SetFolder(folder);
    file1_->SetFolder(dir1_->Folder());
}

void Form1::ConnectEvents() {
    connect(drive1_, &QComboBox::currentIndexChanged, this,
            [this] { DriveChange(*drive1_, *dir1_); });
    connect(drive2_, &QComboBox::currentIndexChanged, this,
            [this] { DriveChange(*drive2_, *dir2_); });
    connect(dir1_, &FolderList::changed, this, &Form1::Dir1Change);
    connect(dir2_, &FolderList::changed, this, &Form1::Dir2Change);
    connect(picture1_, &BackgroundPanel::bareMouseMove, this, &Form1::PictureMouseMove);
    connect(command1_, &QPushButton::clicked, this, &Form1::Command1Click);
    connect(command2_, &QPushButton::clicked, this, &QWidget::close);
}

void Form1::Load() {
    // Centred on the screen by the window's outer size.
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->geometry();
        const QSize outer = frameGeometry().size();
        move(area.x() + (area.width() - outer.width()) / 2,
             area.y() + (area.height() - outer.height()) / 2);
    }
    conversion_done_ = 0;
    text1_->setText(QString::fromStdU16String(drives_.ShowFolder(dir1_->Folder())));
    text2_->setText(QString::fromStdU16String(drives_.ShowFolder(dir2_->Folder())));
    dir1_->setFocus();
}

}  // namespace kj
