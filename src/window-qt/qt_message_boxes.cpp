#include "window-qt/qt_message_boxes.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QShortcut>

namespace kj {
namespace {

QMessageBox::Icon IconOf(int style) {
    switch (StyleIcon(style)) {
        case kStyleCritical:
            return QMessageBox::Critical;
        case kStyleQuestion:
            return QMessageBox::Question;
        case kStyleExclamation:
            return QMessageBox::Warning;
        case kStyleInformation:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

}  // namespace

void SetUpBox(QMessageBox& box, const std::u16string& text, int style,
              const std::u16string& title) {
    box.setIcon(IconOf(style));
    // Qt gives a window with an empty title the program's name; a blank shows
    // the empty title bar the box is meant to have.
    box.setWindowTitle(title.empty() ? QStringLiteral(" ") : QString::fromStdU16String(title));
    box.setTextFormat(Qt::PlainText);
    box.setText(QString::fromStdU16String(text));
    if (StyleButtons(style) == kStyleYesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(StyleDefaultsToSecond(style) ? QMessageBox::No : QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
    }
    // Words only, as on the desktop the boxes come from; some styles add icons.
    for (QAbstractButton* button : box.buttons()) button->setIcon(QIcon());
    // Ctrl+C copies the text, as the system's boxes on Windows copy theirs: a
    // warning can be sent on as it stands. The box is modal, so a shortcut of
    // the whole program reaches it alone, also where the desktop has not made
    // it the active window.
    auto* copy = new QShortcut(QKeySequence::Copy, &box);
    copy->setContext(Qt::ApplicationShortcut);
    QObject::connect(copy, &QShortcut::activated, &box,
                     [&box] { QGuiApplication::clipboard()->setText(box.text()); });
}

MessageBoxAnswer QtMessageBoxes::Show(const std::u16string& text, int style,
                                      const std::u16string& title) {
    QMessageBox box(parent_.data());
    SetUpBox(box, text, style, title);
    box.exec();
    switch (box.standardButton(box.clickedButton())) {
        case QMessageBox::Yes:
            return kAnswerYes;
        case QMessageBox::No:
            return kAnswerNo;
        default:
            // A Yes/No box closed without a choice answers as its escape button, No.
            return StyleButtons(style) == kStyleYesNo ? kAnswerNo : kAnswerOk;
    }
}

}  // namespace kj
