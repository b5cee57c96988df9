// window_batch_bench PARENT: converts every site folder under PARENT through
// the Linux window as a user does, into PARENT/../out: Execute on PARENT,
// Yes to the question, the batch dialog until its end, then 閉じる. Prints
// how long that took from Execute (pressed once the form has been idle for
// half a second) to the end, and the longest time between two ticks of a
// 10 ms timer meanwhile: how long an event waited at most; then how long the
// form took to read its lists again after the dialog closed.
// Run on a display (bench/window-batch runs it under Xvfb).

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "execute/message_boxes.h"
#include "platform/drives.h"
#include "window-qt/form1.h"

namespace {

namespace fs = std::filesystem;

// Every box answered as its default button, as a user pressing Enter.
class DefaultAnswers : public kj::MessageBoxes {
  public:
    kj::MessageBoxAnswer Show(const std::u16string&, int style, const std::u16string&) override {
        return kj::DefaultAnswer(style);
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: window_batch_bench PARENT\n");
        return 2;
    }
    const fs::path parent = fs::absolute(argv[1]);
    const fs::path out = parent.parent_path() / "out";
    fs::create_directories(out);
    DefaultAnswers boxes;
    kj::Drives drives = kj::Drives::FromSystem();
    kj::form::StartFolders start;
    start.source = parent;
    start.destination = out;
    kj::Form1 form(drives, boxes, start);
    form.show();

    QElapsedTimer clock;
    qint64 last_tick = 0;
    qint64 longest_wait = 0;
    qint64 ended = -1;
    qint64 back = 0;  // from the end to the form taking input again
    QTimer ticks;
    ticks.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        if (ended >= 0) return;
        longest_wait = std::max(longest_wait, now - last_tick);
        last_tick = now;
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        auto* close = dialog->findChild<QPushButton*>("BatchClose");
        if (close == nullptr || !close->isEnabled()) return;
        ended = now;
        close->click();
    });
    QTimer::singleShot(500, [&] {
        clock.start();
        ticks.start(10);
        // Returns once the batch dialog has closed and the lists are read again.
        form.findChild<QPushButton*>("Command1")->click();
        back = clock.elapsed() - ended;
        ticks.stop();
        application.quit();
    });
    application.exec();
    std::size_t files = 0;
    for (const auto& entry : fs::directory_iterator(out)) files += entry.is_regular_file();
    std::printf(
        "%zu files through the window in %.3f s; the longest wait between 10 ms ticks %lld ms; "
        "closed and the lists read again %lld ms later\n",
        files, static_cast<double>(ended) / 1000.0, static_cast<long long>(longest_wait),
        static_cast<long long>(back));
    return ended >= 0 ? 0 : 1;
}
