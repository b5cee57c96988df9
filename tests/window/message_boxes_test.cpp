// The QMessageBox adapter: icon, buttons, default button, title, text and
// the answer, for each style the system uses.

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "window/qt_message_boxes.h"

namespace kj {

class MessageBoxesTest : public QObject {
    Q_OBJECT

  private slots:
    void showsTheBoxOfTheStyleAndReturnsTheAnswer_data();
    void showsTheBoxOfTheStyleAndReturnsTheAnswer();
    void yesNoBoxClosedWithEscapeAnswersNo();
};

using Buttons = QMessageBox::StandardButtons;

// Styles, icons and buttons travel as plain ints, which the test slot compares after casting what
// the box reports.
void MessageBoxesTest::showsTheBoxOfTheStyleAndReturnsTheAnswer_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("defaultButton");

    const int ok = QMessageBox::Ok;
    const int yes_no = QMessageBox::Yes | QMessageBox::No;
    QTest::newRow("0 plain") << 0 << int(kAnswerOk) << int(QMessageBox::NoIcon) << ok << ok;
    QTest::newRow("48 exclamation")
        << 48 << int(kAnswerOk) << int(QMessageBox::Warning) << ok << ok;
    QTest::newRow("64 information")
        << 64 << int(kAnswerOk) << int(QMessageBox::Information) << ok << ok;
    // Style 36 has two rows that differ in the answer alone. The default stays Yes in both, so the
    // No row shows that the result follows the button pressed and not the default.
    QTest::newRow("36 question, yes")
        << 36 << int(kAnswerYes) << int(QMessageBox::Question) << yes_no << int(QMessageBox::Yes);
    QTest::newRow("36 question, no")
        << 36 << int(kAnswerNo) << int(QMessageBox::Question) << yes_no << int(QMessageBox::Yes);
}

void MessageBoxesTest::showsTheBoxOfTheStyleAndReturnsTheAnswer() {
    QFETCH(int, style);
    QFETCH(int, answer);
    QFETCH(int, icon);
    QFETCH(int, buttons);
    QFETCH(int, defaultButton);

    const std::u16string text = u"フォルダがありません。新規作成しますか？";
    const std::u16string title = u"C:\\出力\\result.dat";
    bool seen = false;
    // The answer is arranged before Show, which does not return until the box has been answered. A
    // QVERIFY or QCOMPARE that fails in here leaves the lambda alone: the failure is recorded and
    // the slot goes on.
    QtMessageBoxes::AnswerNextBox(MessageBoxAnswer(answer), [&](QMessageBox& box) {
        seen = true;
        QVERIFY(box.isVisible());
        QVERIFY(box.isModal());
        QCOMPARE(int(box.icon()), icon);
        QCOMPARE(int(box.standardButtons()), buttons);
        // defaultButton() gives a button object; standardButton() turns it back into the enum
        // value the row holds.
        QCOMPARE(int(box.standardButton(box.defaultButton())), defaultButton);
        QCOMPARE(box.windowTitle(), QString::fromStdU16String(title));
        QCOMPARE(box.text(), QString::fromStdU16String(text));
    });
    QtMessageBoxes boxes;
    QCOMPARE(int(boxes.Show(text, style, title)), answer);
    // Without this the slot could pass with none of the checks in the lambda having run.
    QVERIFY(seen);
}

void MessageBoxesTest::yesNoBoxClosedWithEscapeAnswersNo() {
    // A box answered by a key rather than a button: Escape on a Yes/No box.
    QTimer::singleShot(0, [] {
        // The zero timer was set before Show, so it fires inside the modal box's own event loop,
        // when the box is the active modal widget.
        QWidget* box = QApplication::activeModalWidget();
        QVERIFY(box != nullptr);
        QTest::keyClick(box, Qt::Key_Escape);
    });
    QtMessageBoxes boxes;
    // The box has no Cancel button, so Escape has to count as No, although Yes is the default.
    QCOMPARE(boxes.Show(u"question", 36, std::u16string(kApplicationTitle)), kAnswerNo);
}

}  // namespace kj

// The macro's main creates the application object first; without one no widget can be made.
QTEST_MAIN(kj::MessageBoxesTest)
#include "message_boxes_test.moc"
