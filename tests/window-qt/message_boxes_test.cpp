// The QMessageBox adapter: icon, buttons in Japanese, default button, title,
// text and the answer, for each style the system uses; answers by key.

#include <QAbstractButton>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>
#include <functional>

#include "paths/path_checks.h"
#include "window-qt/japanese_translation.h"
#include "window-qt/qt_message_boxes.h"
#include "wording/path_check_texts.h"

namespace kj {
namespace {

// Any value other than Yes or No maps to the OK button. The mapping doesn't check that the open
// box has that button; AnswerNextBox does.
QMessageBox::StandardButton ButtonOf(MessageBoxAnswer answer) {
    switch (answer) {
        case kAnswerYes:
            return QMessageBox::Yes;
        case kAnswerNo:
            return QMessageBox::No;
        default:
            return QMessageBox::Ok;
    }
}

// The next box to open is answered with `answer` as soon as it is open, after
// `look` has seen it, as a user would click.
void AnswerNextBox(MessageBoxAnswer answer, std::function<void(QMessageBox&)> look = {}) {
    // Call this before Show, which does not return until the box is answered: the zero timer fires
    // from the event loop that runs while the box is open. The callback therefore runs after this
    // function has returned, so it holds its own copies of `answer` and `look`.
    QTimer::singleShot(0, [answer, look = std::move(look)] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box != nullptr);
        // Runs before the click, because the click closes the box. A failed check inside `look`
        // leaves only `look`, so the click still follows and Show can return.
        if (look) look(*box);
        // button() gives null when the box was built without that standard button, so expecting
        // Yes on a box that has only OK fails here.
        QAbstractButton* button = box->button(ButtonOf(answer));
        QVERIFY(button != nullptr);
        button->click();
    });
}

}  // namespace

// Each test first queues what will happen to the box, then calls Show, and judges the returned
// answer or the values copied out of the box. A slot ending in `_data` supplies the rows for the
// slot of the same name, which runs once per row.
class MessageBoxesTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void showsTheBoxOfTheStyleAndReturnsTheAnswer_data();
    void showsTheBoxOfTheStyleAndReturnsTheAnswer();
    void theLongestTextShowsWhole();
    void longTextsBreakBetweenWordsOnly_data();
    void longTextsBreakBetweenWordsOnly();
    void anEmptyTitleShowsEmpty();
    void keysAnswerTheBox_data();
    void keysAnswerTheBox();
    void ctrlCCopiesTheText();
};

// Runs before the other slots. The rows expect Japanese button labels, so the translation must be
// in place before a box is made; if this fails, Qt Test runs none of the tests.
void MessageBoxesTest::initTestCase() {
    QVERIFY(InstallJapaneseTranslation(*QCoreApplication::instance()));
}

void MessageBoxesTest::showsTheBoxOfTheStyleAndReturnsTheAnswer_data() {
    // Enum values travel as int, and QFETCH must name the same type as the column. The values of a
    // row follow the order of these calls.
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("defaultButton");

    const QStringList ok = {"OK"};
    const QStringList yes_no = {"はい(&Y)", "いいえ(&N)"};
    QTest::newRow("0 plain") << 0 << int(kAnswerOk) << int(QMessageBox::NoIcon) << ok << "OK";
    QTest::newRow("48 exclamation")
        << 48 << int(kAnswerOk) << int(QMessageBox::Warning) << ok << "OK";
    QTest::newRow("64 information")
        << 64 << int(kAnswerOk) << int(QMessageBox::Information) << ok << "OK";
    // The same style appears with both answers, so a Show that returned a fixed answer would fail
    // one of the two rows.
    QTest::newRow("36 question, yes")
        << 36 << int(kAnswerYes) << int(QMessageBox::Question) << yes_no << yes_no[0];
    QTest::newRow("36 question, no")
        << 36 << int(kAnswerNo) << int(QMessageBox::Question) << yes_no << yes_no[0];
    // A question whose careless answer would lose a file defaults to No.
    QTest::newRow("308 exclamation, no the default")
        << 308 << int(kAnswerNo) << int(QMessageBox::Warning) << yes_no << yes_no[1];
}

void MessageBoxesTest::showsTheBoxOfTheStyleAndReturnsTheAnswer() {
    QFETCH(int, style);
    QFETCH(int, answer);
    QFETCH(int, icon);
    QFETCH(QStringList, buttons);
    QFETCH(QString, defaultButton);

    const std::u16string text = u"フォルダがありません。新規作成しますか？";
    const std::u16string title = u"C:\\出力\\result.dat";
    // Set as soon as the callback runs, so the test cannot pass with the checks on the box
    // skipped.
    bool seen = false;
    AnswerNextBox(MessageBoxAnswer(answer), [&](QMessageBox& box) {
        seen = true;
        QVERIFY(box.isVisible());
        QVERIFY(box.isModal());
        QCOMPARE(int(box.icon()), icon);
        QStringList shown;
        for (QAbstractButton* button : box.buttons()) {
            shown << button->text();
            QVERIFY(button->icon().isNull());
        }
        // Only the set of labels matters, not their order. `buttons` is a copy fetched for this
        // row, so sorting it leaves the table as it was.
        shown.sort();
        buttons.sort();
        QCOMPARE(shown, buttons);
        QCOMPARE(box.defaultButton()->text(), defaultButton);
        QCOMPARE(box.windowTitle(), QString::fromStdU16String(title));
        // Broken into lines where the screen is narrow.
        QCOMPARE(box.text().remove('\n'), QString::fromStdU16String(text));
    });
    QtMessageBoxes boxes;
    QCOMPARE(int(boxes.Show(text, style, title)), answer);
    QVERIFY(seen);
}

void MessageBoxesTest::theLongestTextShowsWhole() {
    // The drive rule, the longest box text, at any scale factor.
    const QString text = QString::fromUtf16(kDriveRuleMessage);
    bool whole = false;
    AnswerNextBox(kAnswerOk, [&](QMessageBox& box) {
        const auto* label = box.findChild<QLabel*>("qt_msgbox_label");
        QVERIFY(label != nullptr);
        // Measures the full original text wrapped to the label's width, not the text the label
        // holds, so the result tells whether the whole message has room.
        const QRect needed = label->fontMetrics().boundingRect(
            label->contentsRect(), Qt::TextWordWrap | Qt::AlignLeft, text);
        // Height catches lines that would be cut off at the bottom; width catches a run that
        // cannot be wrapped and sticks out at the side.
        whole = needed.height() <= label->contentsRect().height() &&
                needed.width() <= label->contentsRect().width();
    });
    QtMessageBoxes boxes;
    boxes.Show(kDriveRuleMessage, kStyleInformation, kApplicationTitle);
    QVERIFY(whole);
}

void MessageBoxesTest::longTextsBreakBetweenWordsOnly_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("a long path") << QString::fromStdU16String(
        u"変換元フォルダ「C:\\調査データ\\令和6年度\\東町三丁目地区\\ボーリング調査 No.1」"
        u"が見つかりません。");
    QTest::newRow("the drive rule") << QString::fromUtf16(kDriveRuleMessage);
    QTest::newRow("a reason in brackets") << QString::fromStdU16String(
        u"変換先ファイル「C:\\出力\\東町三丁目地区.dat」に書き込めません"
        u"（ディスクの空き領域が足りません）。");
}

// The box shows the lines made between words, each narrow enough that Qt
// breaks none of them where it would, between any two letters.
void MessageBoxesTest::longTextsBreakBetweenWordsOnly() {
    QFETCH(QString, text);
    QStringList lines;
    int room = 0;
    // QFontMetrics has no default constructor, so it starts with the default font and is replaced
    // by the label's metrics, the ones the lines are drawn with.
    QFontMetrics metrics(QFont{});
    AnswerNextBox(kAnswerOk, [&](QMessageBox& box) {
        const auto* label = box.findChild<QLabel*>("qt_msgbox_label");
        QVERIFY(label != nullptr);
        lines = label->text().split('\n');
        room = label->contentsRect().width();
        metrics = label->fontMetrics();
    });
    QtMessageBoxes boxes;
    boxes.Show(text.toStdU16String(), kStyleExclamation, kApplicationTitle);
    // Without this, a text left as one line could pass the loop below without any break having
    // been tested.
    QVERIFY(lines.size() > 1);
    for (const QString& line : lines) {
        QVERIFY2(metrics.horizontalAdvance(line) <= room, qPrintable(line));
    }
    // No letter may be lost or added by the breaking. Spaces are dropped on both sides because a
    // break may take the place of one: "調査 No.1" split into "調査" and "No.1" joins as "調査No.1" and
    // still matches.
    QCOMPARE(lines.join("").remove(' '), QString(text).remove('\n').remove(' '));
}

void MessageBoxesTest::anEmptyTitleShowsEmpty() {
    // Qt would put the program's name in an empty title bar.
    QString title;
    AnswerNextBox(kAnswerOk, [&](QMessageBox& box) { title = box.windowTitle(); });
    QtMessageBoxes boxes;
    boxes.Show(u"指定されたパスは正しくありません。", kStyleExclamation, u"");
    // Both checks are needed: an empty title fails the first, a visible name fails the second, and
    // a title of blanks alone passes both.
    QVERIFY(!title.isEmpty());
    QCOMPARE(title.trimmed(), QString());
}

// End each row with a key that closes the box, since Show waits for an answer. Return gives Yes
// with style 36 and No with style 308, as the default button differs. The Escape row sends no Tab
// first, so its No comes from the key and not from a moved focus.
void MessageBoxesTest::keysAnswerTheBox_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<QList<int>>("keys");  // each to the button that has the focus
    QTest::addColumn<int>("answer");
    using K = QList<int>;
    QTest::newRow("Enter on OK") << 48 << K{Qt::Key_Return} << int(kAnswerOk);
    QTest::newRow("Enter on the first button, Yes") << 36 << K{Qt::Key_Return} << int(kAnswerYes);
    QTest::newRow("keypad Enter on Yes") << 36 << K{Qt::Key_Enter} << int(kAnswerYes);
    QTest::newRow("Tab to No, Enter") << 36 << K{Qt::Key_Tab, Qt::Key_Return} << int(kAnswerNo);
    QTest::newRow("Tab to No, Space") << 36 << K{Qt::Key_Tab, Qt::Key_Space} << int(kAnswerNo);
    QTest::newRow("Escape answers No") << 36 << K{Qt::Key_Escape} << int(kAnswerNo);
    QTest::newRow("Enter on the default No") << 308 << K{Qt::Key_Return} << int(kAnswerNo);
}

void MessageBoxesTest::keysAnswerTheBox() {
    QFETCH(int, style);
    QFETCH(QList<int>, keys);
    QFETCH(int, answer);
    // AnswerNextBox is not used here because it clicks a button itself; the answer must come from
    // the keys alone.
    QTimer::singleShot(0, [keys] {
        QWidget* box = QApplication::activeModalWidget();
        QVERIFY(box != nullptr);
        QApplication::setActiveWindow(box);
        for (int key : keys) {
            // Looked up again for every key, because Tab moves the focus: in Tab, Return the
            // second key has to reach No, not Yes.
            QWidget* focused = box->focusWidget();
            QVERIFY(focused != nullptr);
            QTest::keyClick(focused, Qt::Key(key));
        }
    });
    QtMessageBoxes boxes;
    QCOMPARE(int(boxes.Show(u"question", style, std::u16string(kApplicationTitle))), answer);
}

// The warning after a success holds what the user may need to send on: its
// text copies with Ctrl+C, as the system's boxes on Windows copy theirs.
void MessageBoxesTest::ctrlCCopiesTheText() {
    // The blank line is part of the check: the copy must equal the text given to Show, with its
    // own line breaks and none added to fit the box.
    const std::u16string text =
        u"「C:\\OUT\\No.7.dat」を書き出しました。\n\nX100.txt がありません。";
    // Emptied first, so that text left from before cannot pass for a copy.
    QGuiApplication::clipboard()->clear();
    QString copied;
    AnswerNextBox(kAnswerOk, [&](QMessageBox& box) {
        QApplication::setActiveWindow(&box);
        QTest::keyClick(box.focusWidget() != nullptr ? box.focusWidget() : &box, Qt::Key_C,
                        Qt::ControlModifier);
        // Read while the box is still open, before the click on OK, so the key press alone must
        // have filled the clipboard.
        copied = QGuiApplication::clipboard()->text();
    });
    QtMessageBoxes boxes;
    boxes.Show(text, kStyleExclamation, kApplicationTitle);
    QCOMPARE(copied, QString::fromStdU16String(text));
}

}  // namespace kj

// Creates the application object that initTestCase reaches through instance(), then runs the
// slots.
QTEST_MAIN(kj::MessageBoxesTest)
#include "message_boxes_test.moc"
