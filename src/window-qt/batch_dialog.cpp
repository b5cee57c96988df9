/*
 * Shows a running batch in a modal dialog and passes the user's actions to the batch model. Run()
 * starts the batch with the dialog as its view, then a timer polls the model from inside the
 * dialog's event loop. The model reaches the dialog through the BatchView overrides, and
 * StateChanged() reads the progress, texts and button states afresh from it. Attempts to close
 * only ask the model; the dialog goes away when Close() sets closing_ and ends the event loop.
 */
#include "window-qt/batch_dialog.h"

#include <QAbstractTableModel>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>

#include "form/batch_layout.h"
#include "window-qt/twips.h"
#include "window-qt/window_font.h"
#include "wording/batch_window_texts.h"

namespace kj {
namespace {

QString Text(const std::u16string& text) {
    return QString::fromStdU16String(text);
}

template <class Widget>
Widget* Place(Widget* widget, form::BatchControl role) {
    const form::BatchControlLayout& layout = form::BatchLayoutOf(role);
    return PlaceControl(widget, layout.name, layout.place, form::BatchAccessibleName(role));
}

QPushButton* Button(QWidget* parent, form::BatchControl role) {
    auto* button = Place(new QPushButton(Text(form::BatchLayoutOf(role).caption), parent), role);
    // A push button in a dialog is auto-default unless told otherwise, and Enter could then press
    // copy_ or stop_. StateChanged() makes close_ the default once the batch has ended.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

// The model's rows as a table for the view; nothing is copied.
class BatchDialog::RowTable final : public QAbstractTableModel {
  public:
    RowTable(const form::BatchDialogModel& batch, QObject* parent)
        : QAbstractTableModel(parent), batch_(batch) {}

    int rowCount(const QModelIndex& parent) const override {
        // A valid parent is a cell, and cells have no children; without the 0 the tree view would
        // find the table again under its rows.
        return parent.isValid() ? 0 : static_cast<int>(batch_.Rows().size());
    }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(form::BatchColumns().size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        const form::BatchRow& row = batch_.Rows()[static_cast<std::size_t>(index.row())];
        if (role == Qt::DisplayRole) {
            return Text(form::BatchCellText(row, static_cast<std::size_t>(index.column())));
        }
        if (role == Qt::ToolTipRole && index.column() == 3) return Text(form::BatchRowDetail(row));
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
        return Text(form::BatchColumns()[static_cast<std::size_t>(section)].caption);
    }
    // `end` is one past the last row: 2 and 5 refresh rows 2 to 4. Only dataChanged is sent, so
    // the number of rows must stay the same while the view shows them.
    void Changed(std::size_t first, std::size_t end) {
        emit dataChanged(index(static_cast<int>(first), 0),
                         index(static_cast<int>(end) - 1, columnCount({}) - 1));
    }

  private:
    const form::BatchDialogModel& batch_;
};

BatchDialog::BatchDialog(form::BatchDialogModel& batch, QWidget* parent)
    : QDialog(parent), batch_(batch) {
    using enum form::BatchControl;
    setObjectName("BatchDialog");
    setWindowTitle(Text(kBatchDialogTitle));
    setFont(WindowFont());
    setFixedSize(TwipsToPixels(form::kBatchWidthTwips), TwipsToPixels(form::kBatchHeightTwips));
    setModal(true);

    auto* heading = Place(new QLabel(Text(batch_.Heading()), this), Heading);
    // Without this, Qt would draw a text that looks like HTML as markup.
    heading->setTextFormat(Qt::PlainText);
    rows_ = new RowTable(batch_, this);
    auto* list = Place(new QTreeView(this), Rows);
    list->setModel(rows_);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    list->setTextElideMode(Qt::ElideRight);
    list->header()->setStretchLastSection(false);
    for (std::size_t c = 0; c < form::BatchColumns().size(); ++c) {
        list->setColumnWidth(static_cast<int>(c), TwipsToPixels(form::BatchColumns()[c].width));
    }
    progress_ = Place(new QProgressBar(this), ProgressBar);
    progress_->setTextVisible(false);
    count_ = Place(new QLabel(this), Count);
    count_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    status_ = Place(new QLabel(this), Summary);
    status_->setTextFormat(Qt::PlainText);
    copy_ = Button(this, CopyButton);
    stop_ = Button(this, StopButton);
    close_ = Button(this, CloseButton);
    connect(copy_, &QPushButton::clicked, this, [this] { batch_.CopyFailures(); });
    connect(stop_, &QPushButton::clicked, this, [this] { batch_.Stop(); });
    connect(close_, &QPushButton::clicked, this, [this] { batch_.CloseRequested(); });
    timer_ = new QTimer(this);
    connect(timer_, &QTimer::timeout, this, [this] { batch_.Poll(); });
}

BatchDialog::~BatchDialog() = default;

void BatchDialog::Run() {
    batch_.Start(*this);
    StateChanged();
    // Started before exec(), which blocks until the dialog is done; the ticks are served by its
    // event loop.
    timer_->start(form::kBatchPollMilliseconds);
    exec();
    timer_->stop();
}

void BatchDialog::closeEvent(QCloseEvent* event) {
    if (closing_) {
        QDialog::closeEvent(event);
        return;
    }
    // The window stays open until the model calls Close(). QDialog's closeEvent calls reject() on
    // a visible dialog, so both overrides test closing_.
    event->ignore();
    batch_.CloseRequested();
}

// Escape: the same as the close control.
void BatchDialog::reject() {
    if (closing_) {
        QDialog::reject();
        return;
    }
    batch_.CloseRequested();
}

void BatchDialog::RowsChanged(std::size_t first, std::size_t end) {
    rows_->Changed(first, end);
}

void BatchDialog::StateChanged() {
    // The range goes first, since a progress bar ignores a value outside it.
    progress_->setRange(0, batch_.ProgressRange());
    progress_->setValue(batch_.ProgressValue());
    count_->setText(Text(batch_.CountText()));
    status_->setText(Text(batch_.StatusLine()));
    stop_->setEnabled(batch_.CanStop());
    close_->setEnabled(batch_.Ended());
    copy_->setEnabled(batch_.HasFailures());
    // close_ has been enabled above, as a disabled button cannot take the focus. From here on
    // Enter presses it.
    if (batch_.Ended() && !close_->hasFocus()) {
        close_->setDefault(true);
        close_->setFocus(Qt::OtherFocusReason);
    }
}

void BatchDialog::Close() {
    // Set before done(), so that a close event or reject() from here on passes to QDialog instead
    // of asking the model again.
    closing_ = true;
    done(QDialog::Accepted);
}

void BatchDialog::CopyText(const std::u16string& text) {
    QGuiApplication::clipboard()->setText(Text(text));
}

}  // namespace kj
