// Form1 on a drive table of temporary folders: C: holds a source folder and
// a destination folder, D: a data folder, E: is a drive without a medium.

#include "window-qt/form1.h"

#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QToolTip>
#include <QTreeView>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/file_bytes.h"
#include "support/scripted_message_boxes.h"
#include "support/temp_dir.h"
#include "wording/batch_texts.h"
#include "wording/batch_window_texts.h"
#include "wording/conversion_notice.h"
#include "wording/status_texts.h"

namespace kj {
namespace {

namespace fs = std::filesystem;

QString Q(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// What the status line shows after converting the fixture into
// C:\out\judgement.dat: the success text and the file written.
const QString kDone =
    Q(kStatusDone) + "\n" + Q(u"C:\\out\\judgement.dat（LAYER 1 件、POINT 1 件）");

// The box that follows, since the fixture has no X100.txt.
const test::ShownBox kNoticeBox{
    NoticeBoxText(u"C:\\out\\judgement.dat",
                  {u"変換元フォルダ「C:\\src」に X100.txt がありません。"}),
    kStyleExclamation, kApplicationTitle};

// The row of a folder list or file list whose text is `name`.
QModelIndex FindEntry(const QListView* list, const QString& name) {
    const QAbstractItemModel* rows = list->model();
    for (int row = 0; row < rows->rowCount(); ++row) {
        const QModelIndex index = rows->index(row, 0);
        if (index.data().toString() == name) return index;
    }
    return {};
}

QStringList Entries(const QListView* list) {
    QStringList names;
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        names << list->model()->index(row, 0).data().toString();
    }
    return names;
}

// Dropping one or more local paths, or plain text, onto a control.
bool Drop(QWidget* target, const QMimeData& data) {
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

std::unique_ptr<QMimeData> Paths(const std::vector<fs::path>& paths) {
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const fs::path& path : paths) urls << QUrl::fromLocalFile(QString::fromStdString(path));
    data->setUrls(urls);
    return data;
}

}  // namespace

class Form1Test : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void loadShowsTheCurrentFolderInBothBoxes();
    void controlsCarryTheirCaptions();
    void labelsAndCaptionsLeaveTheControlsClear();
    void theSourceBoxShowsTheEndOfALongPathReadably();
    void tabVisitsTheControlsInOrder();
    void choosingAFolderInDir1ReplacesTheTypedPath();
    void choosingADriveMovesTheFolderListToIt();
    void theKeysChooseAndOpenFolders();
    void clickingAFileChangesNothing();
    void aDriveWithoutMediumChangesNothing();
    void theListsShowFoldersThatComeAndGoWhileTheRowAimedAtStays();
    void aNameThatDoesNotFitShowsWholeAsItsTooltip();
    void theKeyboardFocusIsSeenOnEveryList();
    void executeWritesTheJudgementFile();
    void theKeyboardAloneConverts();
    void rejectedPathsTakeTheFocus();
    void aFailedConversionPutsTheWindowBackBeforeItsBox();
    void onlyTheBareBackgroundClearsTheSuccessText();
    void dropsMoveTheFolderLists();
    void dropsOfAnythingElseAreRefused_data();
    void dropsOfAnythingElseAreRefused();
    void exitClosesTheWindow();
    void aProjectFolderConvertsInTheBatchDialog();
    void closingTheFormDuringABatchStopsItThenCloses();

  private:
    template <class T>
    T* Control(const char* name) {
        T* control = form_->findChild<T*>(name);
        if (control == nullptr) qFatal("no control %s", name);
        return control;
    }
    QString Text(const char* box) { return Control<QLineEdit>(box)->text(); }
    // Clicks a folder's row (scrolled into sight), once the list shows it.
    bool ChooseFolder(const char* list, const QString& name, bool open = false);
    void MoveMouseTo(QWidget* widget, QPoint at);
    void ConvertFixture();

    fs::path start_folder_;
    std::unique_ptr<test::TempDir> temp_;
    std::unique_ptr<Drives> drives_;
    test::ScriptedMessageBoxes boxes_;
    std::unique_ptr<Form1> form_;
};

void Form1Test::init() {
    start_folder_ = fs::current_path();
    temp_ = std::make_unique<test::TempDir>();
    const fs::path c = *temp_ / "c";
    fs::create_directories(c / "src");
    fs::create_directories(c / "out" / "sub");
    fs::create_directories(*temp_ / "d" / "data");
    test::WriteBytes(c / "out" / "existing.dat", "keep");
    test::WriteBytes(c / "out" / ".hidden", "");
    // One layer, one depth point from X5.txt alone, a title.
    test::WriteBytes(c / "src" / "titl01.txt", "SITE-7\r\n");
    test::WriteBytes(c / "src" / "X1.txt", "1,1.5,a,b\r\n");
    test::WriteBytes(c / "src" / "X5.txt", "1,2.0,0.5,4,5,6,7,8,9,10,11\r\n");
    drives_ = std::make_unique<Drives>(
        std::vector<Drive>{{'C', c}, {'D', *temp_ / "d"}, {'E', *temp_ / "no-medium"}});
    boxes_ = test::ScriptedMessageBoxes();
    form_ = std::make_unique<Form1>(*drives_, boxes_);
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

void Form1Test::cleanup() {
    form_.reset();
    fs::current_path(start_folder_);
    drives_.reset();
    temp_.reset();
}

bool Form1Test::ChooseFolder(const char* list, const QString& name, bool open) {
    auto* view = Control<QListView>(list);
    QModelIndex entry;
    if (!QTest::qWaitFor([&] { return (entry = FindEntry(view, name)).isValid(); })) return false;
    if (!view->viewport()->rect().contains(view->visualRect(entry))) {
        view->verticalScrollBar()->setValue(entry.row());
    }
    const QPoint at = view->visualRect(entry).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    if (open) {
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at);
    }
    return true;
}

void Form1Test::MoveMouseTo(QWidget* widget, QPoint at) {
    QTest::mouseMove(form_->windowHandle(), widget->mapTo(form_.get(), at));
}

void Form1Test::ConvertFixture() {
    QVERIFY(ChooseFolder("Dir2", "src"));
    QCOMPARE(Text("Text2"), QString("C:\\src"));
    Control<QLineEdit>("Text1")->setText("C:\\out\\judgement.dat");
    QTest::mouseClick(Control<QPushButton>("Command1"), Qt::LeftButton);
}

void Form1Test::loadShowsTheCurrentFolderInBothBoxes() {
    QCOMPARE(Text("Text1"), QString("C:\\"));
    QCOMPARE(Text("Text2"), QString("C:\\"));
    QVERIFY(Control<QLineEdit>("Text1")->isEnabled());
    QVERIFY(!Control<QLineEdit>("Text2")->isEnabled());
    QCOMPARE(Control<QComboBox>("Drive1")->currentText(),
             Control<QComboBox>("Drive2")->currentText());
    QVERIFY(Control<QComboBox>("Drive1")->currentText().startsWith("c:"));
    QCOMPARE(Control<QLabel>("Label3")->text(), QString());
    QVERIFY(!form_->SuccessShowing());
    // Fixed size from the twips of the layout, centred on the screen (give or
    // take the frame, which the platform adds only once the window is shown).
    QCOMPARE(form_->size(), QSize(606, 433));
    QCOMPARE(form_->minimumSize(), form_->maximumSize());
    const QRect screen = form_->screen()->geometry();
    QVERIFY(qAbs(form_->frameGeometry().center().x() - screen.center().x()) <= 3);
    QVERIFY(qAbs(form_->frameGeometry().center().y() - screen.center().y()) <= 3);
}

void Form1Test::controlsCarryTheirCaptions() {
    QCOMPARE(form_->objectName(), QString("Form1"));
    QCOMPARE(form_->windowTitle(), Q(kApplicationTitle));
    QCOMPARE(Control<QPushButton>("Command1")->text(), Q(u"実  行"));
    QCOMPARE(Control<QPushButton>("Command2")->text(), Q(u"終  了"));
    QCOMPARE(Control<QGroupBox>("Frame1")->title(), Q(u"変換先ﾌｫﾙﾀﾞ名選択"));
    QCOMPARE(Control<QGroupBox>("Frame2")->title(), Q(u"変換元ﾌｫﾙﾀﾞ名選択"));
    QCOMPARE(Control<QGroupBox>("Frame3")->title(), Q(u"メッセージ"));
    QCOMPARE(Control<QLabel>("Label1")->text(), Q(u"変換先ﾌｧｲﾙ名  ："));
    QCOMPARE(Control<QLabel>("Label2")->text(), Q(u"変換元ﾌｫﾙﾀﾞ名 ："));
    // The longest status text fits the status line at the window's font.
    auto* label3 = Control<QLabel>("Label3");
    QVERIFY(label3->fontMetrics().horizontalAdvance(Q(kStatusConverting)) <= label3->width());
    // It has room for the notice's line under the success text.
    QVERIFY(2 * label3->fontMetrics().lineSpacing() <= label3->height());
    QCOMPARE(Control<QLabel>("Label1")->font().pointSizeF(), 13.5);
    QCOMPARE(Control<QWidget>("Picture1")->parentWidget(), form_.get());
    QCOMPARE(Control<QWidget>("Label3")->parentWidget(), Control<QWidget>("Frame3"));
    QCOMPARE(Control<QWidget>("File1")->parentWidget(), Control<QWidget>("Frame1"));
    QCOMPARE(Control<QWidget>("Dir2")->parentWidget(), Control<QWidget>("Frame2"));
}

void Form1Test::labelsAndCaptionsLeaveTheControlsClear() {
    // The table puts each path label 5 pixels under its box: the box lies
    // above the label, whose text ends before the box begins.
    auto* picture = Control<QWidget>("Picture1");
    for (const auto& [label_name, box_name] : {std::pair{"Label2", "Text2"}, {"Label1", "Text1"}}) {
        auto* label = Control<QLabel>(label_name);
        auto* box = Control<QLineEdit>(box_name);
        QVERIFY2(label->geometry().intersects(box->geometry()), label_name);
        QCOMPARE(picture->childAt(box->geometry().topLeft() + QPoint(1, box->height() / 2)), box);
        QVERIFY2(label->x() + label->fontMetrics().horizontalAdvance(label->text()) <= box->x(),
                 label_name);
    }
    // Each frame's caption sits on its top border, and what the frame holds
    // lies below the border and the caption.
    Control<QLabel>("Label3")->setText(Q(kStatusConverting));
    const QColor background(192, 192, 192);
    for (const char* name : {"Frame1", "Frame2", "Frame3"}) {
        auto* frame = Control<QGroupBox>(name);
        const QImage image = frame->grab().toImage();
        int border = 0;  // the top border's row, found where no control stands
        while (border < image.height() &&
               image.pixelColor(image.width() - 4, border) == background) {
            ++border;
        }
        int ink_top = image.height();  // the caption's dark pixels
        int ink_bottom = -1;
        const int caption_end = frame->fontMetrics().horizontalAdvance(frame->title());
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < caption_end; ++x) {
                if (image.pixelColor(x, y).lightness() < 96) {
                    ink_top = std::min(ink_top, y);
                    ink_bottom = std::max(ink_bottom, y);
                }
            }
            if (ink_bottom >= 0 && ink_bottom < y - 1) break;
        }
        QVERIFY2(ink_top < border && border < ink_bottom, name);
        for (auto* child : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            QVERIFY2(child->y() > ink_bottom, qPrintable(child->objectName()));
        }
        if (QString(name) != "Frame3") continue;
        // The status text's ink keeps clear of the caption's.
        int status_top = border + 2;
        const auto ink_in_row = [&](int y) {
            for (int x = caption_end + 8; x < image.width() - 8; ++x) {
                if (image.pixelColor(x, y).lightness() < 96) return true;
            }
            return false;
        };
        while (status_top < image.height() && !ink_in_row(status_top)) ++status_top;
        QVERIFY2(status_top - ink_bottom > 1, qPrintable(QString::number(status_top)));
    }
}

// WCAG's relative luminance of a colour as the screen shows it.
double Luminance(QColor colour) {
    const auto linear = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

// The contrast of the darkest against the lightest pixel inside a box's frame.
double Contrast(const QImage& box) {
    double darkest = 1;
    double lightest = 0;
    for (int y = 3; y < box.height() - 3; ++y) {
        for (int x = 3; x < box.width() - 3; ++x) {
            const double luminance = Luminance(box.pixelColor(x, y));
            darkest = std::min(darkest, luminance);
            lightest = std::max(lightest, luminance);
        }
    }
    return (lightest + 0.05) / (darkest + 0.05);
}

// Two sites whose long paths differ only at their ends look apart in the
// disabled source box, in text dark enough to read; the whole path is its
// tooltip, and a click on it leaves the focus where it was.
void Form1Test::theSourceBoxShowsTheEndOfALongPathReadably() {
    const fs::path parent = *temp_ / "c" / "a folder whose name is far longer than the box is wide";
    auto* box = Control<QLineEdit>("Text2");
    QImage shown[2];
    for (int site = 0; site < 2; ++site) {
        const fs::path folder = parent / ("site No." + std::to_string(site + 1));
        fs::create_directories(folder);
        QVERIFY(Drop(Control<QWidget>("Frame2"), *Paths({folder})));
        QVERIFY(box->text().endsWith(QString::fromStdString("No." + std::to_string(site + 1))));
        QVERIFY(box->fontMetrics().horizontalAdvance(box->text()) > box->width());
        QCOMPARE(box->toolTip(), box->text());
        shown[site] = box->grab().toImage();
        QVERIFY2(Contrast(shown[site]) >= 4.5, qPrintable(QString::number(Contrast(shown[site]))));
    }
    QVERIFY(shown[0] != shown[1]);
    auto* list = Control<QWidget>("Dir1");
    list->setFocus();
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), list);
}

void Form1Test::tabVisitsTheControlsInOrder() {
    QApplication::setActiveWindow(form_.get());
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    Control<QWidget>("Dir1")->setFocus();
    QStringList visited;
    for (int i = 0; i < 8; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, QStringList({"Drive1", "File1", "Dir2", "Drive2", "Command1", "Command2",
                                   "Text1", "Dir1"}));
}

void Form1Test::choosingAFolderInDir1ReplacesTheTypedPath() {
    Control<QLineEdit>("Text1")->setText("C:\\out\\result.dat");
    QVERIFY(ChooseFolder("Dir1", "out"));
    QCOMPARE(Text("Text1"), QString("C:\\out"));
    QCOMPARE(Text("Text2"), QString("C:\\"));
    QCOMPARE(drives_->CurrentFolder('C'), *temp_ / "c" / "out");
    QCOMPARE(fs::current_path(), *temp_ / "c" / "out");
    // File1 follows with the folder's files.
    QCOMPARE(Entries(Control<QListView>("File1")), QStringList({"existing.dat"}));

    // A double click opens it; up to the drive's root through its own row.
    QVERIFY(ChooseFolder("Dir1", "out", true));
    QCOMPARE(Entries(Control<QListView>("Dir1")), QStringList({"c:\\", "out", "sub"}));
    QVERIFY(ChooseFolder("Dir1", "c:\\"));
    QCOMPARE(Text("Text1"), QString("C:\\"));
}

void Form1Test::choosingADriveMovesTheFolderListToIt() {
    Control<QLineEdit>("Text1")->setText("C:\\out\\result.dat");
    Control<QComboBox>("Drive1")->setCurrentIndex(1);
    QCOMPARE(Text("Text1"), QString("D:\\"));
    QCOMPARE(drives_->CurrentDrive(), 'D');
    QVERIFY(ChooseFolder("Dir1", "data"));
    QCOMPARE(Text("Text1"), QString("D:\\data"));
    // Back on C: the list returns to C's current folder.
    Control<QComboBox>("Drive1")->setCurrentIndex(0);
    QCOMPARE(Text("Text1"), QString("C:\\"));
    QCOMPARE(drives_->CurrentDrive(), 'C');
    QCOMPARE(Text("Text2"), QString("C:\\"));
}

// The keys go to the folder list as on Windows: the arrows, Home and End
// choose the row they land on, Enter opens it.
void Form1Test::theKeysChooseAndOpenFolders() {
    // Each list starts on the root c:\, opened: out (holding sub), then src.
    const fs::path c = *temp_ / "c";
    auto* dir1 = Control<QListView>("Dir1");
    const QStringList at_root = {"c:\\", "out", "src"};
    const QStringList in_out = {"c:\\", "out", "sub"};
    const struct {
        Qt::Key key;
        QString text1;
        fs::path current;
        QStringList rows;
        QString highlighted;
    } steps[] = {
        {Qt::Key_Down, "C:\\out", c / "out", at_root, "out"},
        {Qt::Key_Down, "C:\\src", c / "src", at_root, "src"},
        {Qt::Key_Up, "C:\\out", c / "out", at_root, "out"},
        {Qt::Key_Return, "C:\\out", c / "out", in_out, "out"},
        {Qt::Key_Down, "C:\\out\\sub", c / "out" / "sub", in_out, "sub"},
        {Qt::Key_Home, "C:\\", c, in_out, "c:\\"},
        {Qt::Key_Return, "C:\\", c, at_root, "c:\\"},
        {Qt::Key_End, "C:\\src", c / "src", at_root, "src"},
    };
    for (const auto& step : steps) {
        QTest::keyClick(dir1, step.key);
        QCOMPARE(Text("Text1"), step.text1);
        QCOMPARE(drives_->CurrentFolder('C'), step.current);
        QCOMPARE(Entries(dir1), step.rows);
        QCOMPARE(dir1->currentIndex().data().toString(), step.highlighted);
    }
    QCOMPARE(Entries(Control<QListView>("File1")), QStringList({"titl01.txt", "X1.txt", "X5.txt"}));

    QTest::keyClick(Control<QListView>("Dir2"), Qt::Key_Down);
    QCOMPARE(Text("Text2"), QString("C:\\out"));
    QCOMPARE(Text("Text1"), QString("C:\\src"));
}

void Form1Test::clickingAFileChangesNothing() {
    QVERIFY(ChooseFolder("Dir1", "out"));
    Control<QLineEdit>("Text1")->setText("C:\\out\\typed.dat");
    auto* file1 = Control<QListView>("File1");
    const QModelIndex entry = FindEntry(file1, "existing.dat");
    QVERIFY(entry.isValid());
    const QPoint at = file1->visualRect(entry).center();
    QTest::mouseClick(file1->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(file1->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(file1->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(Text("Text1"), QString("C:\\out\\typed.dat"));
    QCOMPARE(drives_->CurrentFolder('C'), *temp_ / "c" / "out");
    QCOMPARE(Text("Text2"), QString("C:\\"));
}

void Form1Test::aDriveWithoutMediumChangesNothing() {
    QVERIFY(ChooseFolder("Dir2", "src"));
    for (const char* drive : {"Drive2", "Drive1"}) {
        const QString text1 = Text("Text1");
        Control<QComboBox>(drive)->setCurrentIndex(2);  // E:, no medium
        QVERIFY2(Control<QComboBox>(drive)->currentText().startsWith("c:"), drive);
        QCOMPARE(Text("Text2"), QString("C:\\src"));
        QCOMPARE(Text("Text1"), text1);
    }
    QCOMPARE(drives_->CurrentDrive(), 'C');
    QVERIFY(boxes_.shown().empty());
    QVERIFY(form_->isVisible());
}

// The judgement file of the fixture's source folder.
std::string FixtureJudgementFile() {
    const std::string blank10(10, ' ');
    return "TITLE" + std::string(5, ' ') + "SITE-7" + std::string(34, ' ') + std::string(30, ' ') +
           "LAYER" + std::string(8, ' ') + std::string("\x00\x01", 2) + std::string(65, ' ') +
           blank10 + "0000001.50" + std::string(60, ' ') +  //
           "POINT" + std::string(8, ' ') + std::string("\x00\x01", 2) + std::string(65, ' ') +
           blank10 + "0000002.00" + "0000000.50" + std::string(50, ' ');
}

// The window's timer has the lists look every second: a folder made or
// removed outside shows, while the row under the pointer stays where it is.
void Form1Test::theListsShowFoldersThatComeAndGoWhileTheRowAimedAtStays() {
    const fs::path c = *temp_ / "c";
    for (int i = 10; i < 30; ++i) fs::create_directories(c / "many" / ("f" + std::to_string(i)));
    QVERIFY(ChooseFolder("Dir1", "many", true));
    auto* dir1 = Control<QListView>("Dir1");
    const QModelIndex aimed = FindEntry(dir1, "f25");
    dir1->verticalScrollBar()->setValue(aimed.row() - 2);
    const QRect place = dir1->visualRect(aimed);
    QTest::mouseMove(dir1->viewport(), place.center());

    fs::create_directories(c / "many" / "e1");
    fs::create_directories(c / "many" / "e2");
    fs::remove(c / "many" / "f28");
    QTRY_VERIFY(FindEntry(dir1, "e1").isValid());
    QVERIFY(!FindEntry(dir1, "f28").isValid());
    QCOMPARE(dir1->visualRect(FindEntry(dir1, "f25")).top(), place.top());
    QCOMPARE(Text("Text1"), QString("C:\\many"));
    QVERIFY(boxes_.shown().empty());
}

// A row too narrow for its name shows it whole as its tooltip; a name that
// fits has none.
void Form1Test::aNameThatDoesNotFitShowsWholeAsItsTooltip() {
    const QString name = Q(u"東町三丁目地区液状化判定用ボーリング調査第二工区");
    fs::create_directories(*temp_ / "c" / name.toStdString());
    auto* dir2 = Control<QListView>("Dir2");
    QModelIndex row;
    QTRY_VERIFY((row = FindEntry(dir2, name)).isValid());
    dir2->verticalScrollBar()->setValue(1);
    const auto tip_at = [&](const QModelIndex& index) {
        const QPoint at = dir2->visualRect(index).center();
        QHelpEvent help(QEvent::ToolTip, at, dir2->viewport()->mapToGlobal(at));
        QApplication::sendEvent(dir2->viewport(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    QTRY_COMPARE(tip_at(row), name);
    QTRY_COMPARE(tip_at(FindEntry(dir2, "out")), QString());
}

// The list that the keyboard reaches shows it: the folder list and the file
// list (round its first row, none being highlighted) by a dotted frame, the
// drive list as its style draws a focused box.
void Form1Test::theKeyboardFocusIsSeenOnEveryList() {
    QApplication::setActiveWindow(form_.get());
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    Control<QWidget>("Text1")->setFocus();
    // Tab goes from the destination box on to these, in this order.
    for (const char* name : {"Dir1", "Drive1", "File1"}) {
        QWidget* list = Control<QWidget>(name);
        const QImage without = list->grab().toImage();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), list);
        QVERIFY2(list->grab().toImage() != without, name);
    }
}

void Form1Test::executeWritesTheJudgementFile() {
    QVERIFY(ChooseFolder("Dir1", "out"));
    // The fixture has no X100.txt: one box says so, with the success text
    // and the file written showing behind it, the file listed and the
    // pointer back.
    bool looked = false;
    boxes_.WhileOpen([&](const test::ShownBox&) {
        looked = true;
        QCOMPARE(Control<QLabel>("Label3")->text(), kDone);
        QCOMPARE(Entries(Control<QListView>("File1")),
                 QStringList({"existing.dat", "judgement.dat"}));
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    });
    ConvertFixture();
    QVERIFY(looked);
    QCOMPARE(test::ReadBytes(*temp_ / "c" / "out" / "judgement.dat"), FixtureJudgementFile());
    QCOMPARE(Control<QLabel>("Label3")->text(), kDone);
    QVERIFY(form_->SuccessShowing());
    QCOMPARE(boxes_.shown(), std::vector<test::ShownBox>{kNoticeBox});
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

void Form1Test::theKeyboardAloneConverts() {
    QApplication::setActiveWindow(form_.get());
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    };
    // The window opens with the focus in Dir1; Tab reaches Dir2 past Drive1
    // and File1. Both lists start on c:\ with out, then src, under it.
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("Dir1"));
    press(Qt::Key_Down);  // out
    for (int i = 0; i < 3; ++i) press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("Dir2"));
    press(Qt::Key_Down);
    press(Qt::Key_Down);  // src
    // On through Drive2, Execute and Exit to Text1, where the name is typed
    // after the folder.
    for (int i = 0; i < 4; ++i) press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("Text1"));
    press(Qt::Key_End);
    QTest::keyClicks(QApplication::focusWidget(), "\\judgement.dat");
    QCOMPARE(Text("Text1"), QString("C:\\out\\judgement.dat"));
    QCOMPARE(Text("Text2"), QString("C:\\src"));
    // Back to Execute, and Enter presses it.
    press(Qt::Key_Tab, Qt::ShiftModifier);
    press(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("Command1"));
    press(Qt::Key_Return);
    QCOMPARE(test::ReadBytes(*temp_ / "c" / "out" / "judgement.dat"), FixtureJudgementFile());
    QCOMPARE(Control<QLabel>("Label3")->text(), kDone);
    QCOMPARE(boxes_.shown(), std::vector<test::ShownBox>{kNoticeBox});
    // Enter on Exit closes the window.
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("Command2"));
    press(Qt::Key_Enter);
    QVERIFY(!form_->isVisible());
}

void Form1Test::rejectedPathsTakeTheFocus() {
    QApplication::setActiveWindow(form_.get());
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    auto* text1 = Control<QLineEdit>("Text1");

    // A destination without a drive: the drive message, then the path
    // message titled with it, and Text1 selected for correction. (C:\ itself
    // holds a site, src, and would be offered as a batch first.)
    QVERIFY(ChooseFolder("Dir2", "out"));
    text1->setText("abc");
    QTest::mouseClick(Control<QPushButton>("Command1"), Qt::LeftButton);
    QCOMPARE(boxes_.shown().size(), std::size_t{2});
    QCOMPARE(boxes_.shown().back().title, std::u16string(u"abc"));
    QCOMPARE(QApplication::focusWidget(), text1);
    QCOMPARE(text1->selectedText(), QString("abc"));
    QCOMPARE(Control<QLabel>("Label3")->text(), QString());

    // A source on a drive that has gone: the source folder list takes the focus.
    QVERIFY(ChooseFolder("Dir2", "src"));
    text1->setText("C:\\out\\x.dat");
    fs::rename(*temp_ / "c", *temp_ / "c-gone");
    QTest::mouseClick(Control<QPushButton>("Command1"), Qt::LeftButton);
    fs::rename(*temp_ / "c-gone", *temp_ / "c");
    QCOMPARE(boxes_.shown().size(), std::size_t{3});
    QCOMPARE(boxes_.shown().back().style, kStyleExclamation);
    QCOMPARE(QApplication::focusWidget(), Control<QWidget>("Dir2"));
    QCOMPARE(Control<QLabel>("Label3")->text(), QString());
    QVERIFY(!form_->SuccessShowing());
}

void Form1Test::aFailedConversionPutsTheWindowBackBeforeItsBox() {
    QApplication::setActiveWindow(form_.get());
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    // X5.txt ends inside its first record; made elsewhere, the folder shows
    // within a second.
    test::WriteBytes(*temp_ / "c" / "bad" / "X5.txt", "1,1.00,0.50,0\r\n");
    QVERIFY(ChooseFolder("Dir2", "bad"));
    auto* text1 = Control<QLineEdit>("Text1");
    text1->setText("C:\\out\\new.dat");
    bool looked = false;
    boxes_.WhileOpen([&](const test::ShownBox&) {
        looked = true;
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        QCOMPARE(Control<QLabel>("Label3")->text(), QString());
        QVERIFY(!fs::exists(*temp_ / "c" / "out" / "new.dat"));
    });
    QTest::mouseClick(Control<QPushButton>("Command1"), Qt::LeftButton);
    QVERIFY(looked);
    QCOMPARE(boxes_.shown().size(), std::size_t{1});
    QCOMPARE(boxes_.shown()[0].style, kStyleExclamation);
    // The source data was at fault: its folder list is where to correct it.
    QCOMPARE(QApplication::focusWidget(), Control<QWidget>("Dir2"));
    QVERIFY(!form_->SuccessShowing());
}

void Form1Test::onlyTheBareBackgroundClearsTheSuccessText() {
    ConvertFixture();
    QVERIFY(form_->SuccessShowing());
    // Over the status line, a button, the boxes, a list and a frame. Qt hands
    // the moves over the disabled Text2 on to the background.
    for (const char* name : {"Label3", "Command1", "Text1", "Text2", "Dir1", "Frame1", "Label2"}) {
        QWidget* control = Control<QWidget>(name);
        MoveMouseTo(control, QPoint(3, control->height() - 3));
        MoveMouseTo(control, control->rect().center());
        QVERIFY2(Control<QLabel>("Label3")->text() == kDone, name);
    }
    QVERIFY(form_->SuccessShowing());
    auto* picture = Control<QWidget>("Picture1");
    MoveMouseTo(picture, QPoint(5, 5));
    QCOMPARE(Control<QLabel>("Label3")->text(), QString());
    QVERIFY(!form_->SuccessShowing());
    // A second conversion shows the text again.
    QTest::mouseClick(Control<QPushButton>("Command1"), Qt::LeftButton);
    QCOMPARE(Control<QLabel>("Label3")->text(), kDone);
    MoveMouseTo(picture, QPoint(8, 420));
    QCOMPARE(Control<QLabel>("Label3")->text(), QString());
}

void Form1Test::dropsMoveTheFolderLists() {
    const fs::path c = *temp_ / "c";
    QVERIFY(Drop(Control<QWidget>("Frame2"), *Paths({c / "src"})));
    QCOMPARE(Text("Text2"), QString("C:\\src"));
    QCOMPARE(Text("Text1"), QString("C:\\"));

    QVERIFY(Drop(Control<QWidget>("Frame1"), *Paths({*temp_ / "d" / "data"})));
    QCOMPARE(Text("Text1"), QString("D:\\data"));
    QVERIFY(Control<QComboBox>("Drive1")->currentText().startsWith("d:"));

    QVERIFY(Drop(Control<QWidget>("Text1"), *Paths({c / "out" / "existing.dat"})));
    QCOMPARE(Text("Text1"), QString("C:\\out\\existing.dat"));
    QVERIFY(Control<QComboBox>("Drive1")->currentText().startsWith("c:"));
    QCOMPARE(Entries(Control<QListView>("File1")), QStringList({"existing.dat"}));
    QCOMPARE(Text("Text2"), QString("C:\\src"));
}

void Form1Test::dropsOfAnythingElseAreRefused_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("what");
    QTest::newRow("file on the source group") << "Frame2" << 0;
    QTest::newRow("two folders") << "Frame1" << 1;
    QTest::newRow("plain text on Text1") << "Text1" << 2;
    QTest::newRow("a path no drive holds") << "Frame1" << 3;
}

void Form1Test::dropsOfAnythingElseAreRefused() {
    QFETCH(QString, target);
    QFETCH(int, what);
    const fs::path c = *temp_ / "c";
    std::unique_ptr<QMimeData> data;
    switch (what) {
        case 0:
            data = Paths({c / "out" / "existing.dat"});
            break;
        case 1:
            data = Paths({c / "src", c / "out"});
            break;
        case 2:
            data = std::make_unique<QMimeData>();
            data->setText("C:\\out\\x.dat");
            break;
        default:
            data = Paths({temp_->path()});
            break;
    }
    QVERIFY(!Drop(Control<QWidget>(target.toUtf8().constData()), *data));
    QCOMPARE(Text("Text1"), QString("C:\\"));
    QCOMPARE(Text("Text2"), QString("C:\\"));
}

void Form1Test::exitClosesTheWindow() {
    QTest::mouseClick(Control<QPushButton>("Command2"), Qt::LeftButton);
    QVERIFY(!form_->isVisible());
}

// Runs `act` once on the batch dialog, from a timer, as soon as it shows and
// `ready` says so: the dialog opens only after the window has looked at the
// folders, while events go on.
void OnBatchDialog(QObject* owner, const std::function<bool(QDialog*)>& ready,
                   const std::function<void(QDialog*)>& act) {
    auto* look = new QTimer(owner);
    QObject::connect(look, &QTimer::timeout, owner, [=] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || dialog->objectName() != "BatchDialog" || !ready(dialog)) return;
        look->stop();
        look->deleteLater();
        act(dialog);
    });
    look->start(10);
}

// Execute on C:\, which holds no source file but sites beneath: Yes to the
// question (the default) opens the batch dialog, which shows every folder's
// row and, at the end, the closing count; the failures copy as text; 閉じる
// closes it, and the form's status line keeps the count.
void Form1Test::aProjectFolderConvertsInTheBatchDialog() {
    const fs::path c = *temp_ / "c";
    fs::copy(c / "src", c / "site2");
    test::WriteBytes(c / "bad" / "X5.txt", "1,1.00,0.50,0\r\n");
    QVERIFY(ChooseFolder("Dir1", "out"));
    Control<QLineEdit>("Text1")->setText("C:\\out\\x.dat");
    QStringList rows;
    QString summary, count, copied;
    bool stop_enabled_at_end = true;
    bool summary_fits = false;
    bool captions_fit = true;
    const auto ended = [](QDialog* dialog) {
        return dialog->findChild<QPushButton*>("BatchClose")->isEnabled();
    };
    OnBatchDialog(this, ended, [&](QDialog* dialog) {
        auto* close = dialog->findChild<QPushButton*>("BatchClose");
        auto* list = dialog->findChild<QTreeView*>("BatchRows");
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < 4; ++column) {
                cells << list->model()->index(row, column).data().toString();
            }
            rows << cells.join(" | ");
        }
        auto* summary_line = dialog->findChild<QLabel*>("BatchSummary");
        summary = summary_line->text();
        // At the window's font the closing count and the column captions fit.
        summary_fits =
            summary_line->fontMetrics().horizontalAdvance(summary) <= summary_line->width();
        for (int column = 0; column < 4; ++column) {
            const QString caption = list->model()->headerData(column, Qt::Horizontal).toString();
            captions_fit = captions_fit && list->header()->fontMetrics().horizontalAdvance(
                                               caption) < list->header()->sectionSize(column);
        }
        count = dialog->findChild<QLabel*>("BatchCount")->text();
        stop_enabled_at_end = dialog->findChild<QPushButton*>("BatchStop")->isEnabled();
        QTest::mouseClick(dialog->findChild<QPushButton*>("BatchCopy"), Qt::LeftButton);
        copied = QGuiApplication::clipboard()->text();
        QTest::mouseClick(close, Qt::LeftButton);
    });
    QTest::mouseClick(Control<QPushButton>("Command1"), Qt::LeftButton);

    QCOMPARE(boxes_.shown().size(), std::size_t{1});
    QCOMPARE(boxes_.shown()[0].text, BatchQuestion(u"C:\\", 3, u"C:\\out"));
    const QString failure = Q(u"X5.txt の 1 番目のレコードの途中でファイルが終わっています。");
    // The fixture has no X100.txt: the short notice follows the counts.
    const QString written = Q(u"LAYER 1 件、POINT 1 件を書き出しました。X100.txt がありません。");
    QCOMPARE(rows, QStringList({Q(u"bad | bad.dat | 失敗 | ") + failure,
                                Q(u"out | out.dat | スキップ | ") + Q(kSkippedNoSources),
                                Q(u"site2 | site2.dat | 完了 | ") + written,
                                Q(u"src | src.dat | 完了 | ") + written}));
    const QString closing =
        Q(u"変換 2 件、失敗 1 件、スキップ 1 件（変換元ファイルのないフォルダ）。");
    QCOMPARE(summary, closing);
    QCOMPARE(count, QString("3 / 3"));
    QVERIFY(!stop_enabled_at_end);
    QVERIFY(summary_fits);
    QVERIFY(captions_fit);
    QCOMPARE(copied, "bad: " + failure + "\n");
    // The status line is too narrow for the reasons; it keeps the counts.
    QCOMPARE(Control<QLabel>("Label3")->text(), Q(u"変換 2 件、失敗 1 件、スキップ 1 件。"));
    QCOMPARE(test::ReadBytes(c / "out" / "src.dat"), FixtureJudgementFile());
    QCOMPARE(test::ReadBytes(c / "out" / "site2.dat"), FixtureJudgementFile());
    QVERIFY(!fs::exists(c / "out" / "x.dat"));
    QCOMPARE(Entries(Control<QListView>("File1")),
             QStringList({"existing.dat", "site2.dat", "src.dat"}));
}

// The form's close control during a batch: the batch stops, the dialog
// closes once the sites in hand have ended, then the form closes.
void Form1Test::closingTheFormDuringABatchStopsItThenCloses() {
    const fs::path c = *temp_ / "c";
    for (int i = 0; i < 40; ++i) fs::copy(c / "src", c / ("site" + std::to_string(i)));
    QVERIFY(ChooseFolder("Dir1", "out"));
    bool stopping_seen = false;
    OnBatchDialog(
        this, [](QDialog*) { return true; },
        [&](QDialog* dialog) {
            form_->close();
            stopping_seen = !dialog->findChild<QPushButton*>("BatchStop")->isEnabled();
            QVERIFY(form_->isVisible());
        });
    QTest::mouseClick(Control<QPushButton>("Command1"), Qt::LeftButton);
    QVERIFY(stopping_seen);
    QVERIFY(!form_->isVisible());
    for (const auto& entry : fs::directory_iterator(c / "out")) {
        QVERIFY2(entry.path().extension() != ".tmp",
                 qPrintable(entry.path().filename().string().c_str()));
    }
}

}  // namespace kj

QTEST_MAIN(kj::Form1Test)
#include "form1_test.moc"
