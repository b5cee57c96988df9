// Form1's events go to the form model; what the model tells the window is
// drawn here.

#include <QCloseEvent>
#include <QEventLoop>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <atomic>
#include <exception>
#include <thread>

#include "window-qt/background_panel.h"
#include "window-qt/batch_dialog.h"
#include "window-qt/form1.h"
#include "window-qt/path_drop.h"
#include "window-qt/row_list_view.h"

namespace kj {

using form::DroppedPath;
using form::DropSide;
using form::FormFocus;
using form::Side;

void Form1::ConnectEvents() {
    const auto on = [this](auto* sender, auto signal, auto event) {
        connect(sender, signal, this, event);
    };
    on(background_, &BackgroundPanel::bareMouseMove, [this] { model_.BackgroundCrossed(); });
    on(execute_button_, &QPushButton::clicked, [this] { model_.Execute(); });
    connect(exit_button_, &QPushButton::clicked, this, &QWidget::close);
    // The lists' look at folders and drives that came or went.
    auto* look = new QTimer(this);
    on(look, &QTimer::timeout,
       [this] { model_.Look(QGuiApplication::mouseButtons() != Qt::NoButton); });
    look->start(1000);
}

void Form1::AcceptDrops() {
    new PathDrop(source_frame_, drives_, DropSide::Source, [this](const DroppedPath& drop) {
        // Folders for a batch are asked about once the drop is over: the
        // program they came from waits until then.
        if (drop.folders.empty()) {
            model_.Drop(Side::Source, drop);
        } else {
            QTimer::singleShot(0, this, [this, drop] { model_.Drop(Side::Source, drop); });
        }
    });
    for (QWidget* target :
         {static_cast<QWidget*>(destination_frame_), static_cast<QWidget*>(destination_box_)}) {
        new PathDrop(target, drives_, DropSide::Destination,
                     [this](const DroppedPath& drop) { model_.Drop(Side::Destination, drop); });
    }
}

// During a batch the form closes once the batch has stopped.
void Form1::closeEvent(QCloseEvent* event) {
    if (!model_.CloseRequested()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

// FormView.

std::u16string Form1::DestinationBoxText() const {
    return destination_box_->text().toStdU16String();
}

void Form1::SetBoxText(Side side, const std::u16string& text) {
    const QString shown = QString::fromStdU16String(text);
    if (side == Side::Destination) {
        destination_box_->setText(shown);
        return;
    }
    source_box_->setText(shown);
    // A path longer than the box shows its end, the folder chosen; the
    // whole path is the box's tooltip.
    source_box_->setCursorPosition(static_cast<int>(shown.size()));
    source_box_->setToolTip(shown);
}

void Form1::SetStatusText(const std::u16string& text) {
    status_line_->setText(QString::fromStdU16String(text));
}

bool Form1::FitsStatusLine(std::u16string_view line) const {
    const QString text = QString::fromUtf16(line.data(), static_cast<qsizetype>(line.size()));
    return status_line_->fontMetrics().horizontalAdvance(text) <=
           status_line_->contentsRect().width();
}

void Form1::SetFocus(FormFocus focus) {
    switch (focus) {
        case FormFocus::DestinationFolderList:
            destination_folder_list_->setFocus(Qt::OtherFocusReason);
            break;
        case FormFocus::DestinationBoxAllSelected:
            destination_box_->setFocus(Qt::OtherFocusReason);
            destination_box_->selectAll();
            break;
        case FormFocus::SourceFolderList:
            source_folder_list_->setFocus(Qt::OtherFocusReason);
            break;
    }
}

void Form1::SetPointer(Pointer pointer) {
    const bool busy = pointer == Pointer::Busy;
    if (busy == busy_pointer_) return;
    busy_pointer_ = busy;
    if (busy) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QGuiApplication::restoreOverrideCursor();
    }
}

void Form1::WaitFor(const std::function<void()>& work) {
    std::atomic<bool> done{false};
    std::exception_ptr failure;
    std::thread worker([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        done = true;
    });
    // The window paints and its timers run; keys and clicks wait.
    QEventLoop loop;
    QTimer look;
    connect(&look, &QTimer::timeout, &loop, [&] {
        if (done) loop.quit();
    });
    look.start(10);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker.join();
    if (failure) std::rethrow_exception(failure);
}

void Form1::ShowBatch(form::BatchDialogModel& batch) {
    BatchDialog dialog(batch, this);
    dialog.Run();
}

void Form1::CloseForm() {
    close();
}

}  // namespace kj
