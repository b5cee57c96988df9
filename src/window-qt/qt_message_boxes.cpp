#include "window-qt/qt_message_boxes.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <algorithm>

#include "text/line_breaks.h"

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

// Lines no wider than Qt lets a box's text be before it wraps it (the box
// half the screen wide, 500 pixels at most, less its margins and the icon),
// so that Qt breaks no line of its own: it would between any two Japanese
// letters.
int LineWidth(const QMessageBox& box) {
    const QScreen* screen = box.screen();
    const int screen_width = screen != nullptr ? screen->availableGeometry().width() : 1024;
    const QMargins margins = box.layout() != nullptr ? box.layout()->contentsMargins() : QMargins();
    const int icon = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
    // The icon's spacing and a little room to spare.
    constexpr int kSpacing = 12;
    return std::min(screen_width / 2, 500) - margins.left() - margins.right() - icon - kSpacing;
}

}  // namespace

void SetUpBox(QMessageBox& box, const std::u16string& text, int style,
              const std::u16string& title) {
    box.setIcon(IconOf(style));
    // Qt gives a window with an empty title the program's name; a blank shows
    // the empty title bar the box is meant to have.
    box.setWindowTitle(title.empty() ? QStringLiteral(" ") : QString::fromStdU16String(title));
    box.setTextFormat(Qt::PlainText);
    // The label that shows the text, in the font it draws it in.
    const auto* label = box.findChild<const QLabel*>("qt_msgbox_label");
    const QFontMetrics metrics(label != nullptr ? label->font() : box.font());
    box.setText(QString::fromStdU16String(
        BreakBetweenWords(text, LineWidth(box), [&metrics](std::u16string_view line) {
            return metrics.horizontalAdvance(QString::fromUtf16(line.data(), line.size()));
        })));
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
    // The text as it was given, not broken into the box's lines.
    QObject::connect(copy, &QShortcut::activated, &box, [whole = QString::fromStdU16String(text)] {
        QGuiApplication::clipboard()->setText(whole);
    });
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
