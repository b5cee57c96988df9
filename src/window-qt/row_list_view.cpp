/*
 * Shows a row list model in a QListView. The model holds the rows, the highlight and the top row;
 * keys, clicks, pointer moves and scrolling are passed to it, and it calls back into Draw, which
 * copies changed rows and repaints. Scroll bar moves the view makes itself are marked with
 * drawing_, so that they are not reported to the model as the user's.
 */
#include "window-qt/row_list_view.h"

#include <QAbstractListModel>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <algorithm>
#include <vector>

namespace kj {

// The rows as Qt's views take them: a copy made when the model's rows
// change, so that the view never sees them change under a reset.
class RowListView::Rows final : public QAbstractListModel {
  public:
    explicit Rows(QObject* parent) : QAbstractListModel(parent) {}

    void Reset(const std::vector<form::ListRow>& rows) {
        beginResetModel();
        rows_ = rows;
        endResetModel();
    }
    // The row is not range-checked: callers pass the row of a valid index of this model.
    const form::ListRow& Row(int row) const { return rows_[static_cast<std::size_t>(row)]; }

    int rowCount(const QModelIndex& parent) const override {
        // The list is flat: a valid parent is itself a row, and rows have no children.
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || role != Qt::DisplayRole) return {};
        return QString::fromStdU16String(Row(index.row()).name);
    }

  private:
    std::vector<form::ListRow> rows_;
};

// Draws a row as the Windows window does, and gives the tooltip of a name
// cut short.
class RowListView::RowPainter final : public QStyledItemDelegate {
  public:
    RowPainter(RowListView& view, bool folders)
        : QStyledItemDelegate(&view), view_(view), folders_(folders) {}

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        // As wide as the viewport, so a long name is elided in paint instead of widening the list.
        return {view_.viewport()->width(), view_.RowHeight()};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const form::ListRow& row = view_.rows_->Row(index.row());
        // The highlight is asked of the model, not read from the option's state, because the
        // view's selection is switched off.
        const bool highlighted = index.row() == view_.model_.Highlighted();
        const QPalette& palette = option.palette;
        painter->save();
        painter->fillRect(option.rect,
                          palette.color(highlighted ? QPalette::Highlight : QPalette::Base));
        const form::RowPlaces places = form::PlacesInRow(row, option.rect.height(), folders_);
        if (folders_) {
            DrawFolder(*painter,
                       QRect(option.rect.left() + places.glyph_left, option.rect.top() + 2,
                             places.glyph_size, places.glyph_size),
                       row.open);
        }
        const QRect text = TextRect(row, option.rect);
        const QString name = QString::fromStdU16String(row.name);
        painter->setPen(palette.color(highlighted ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                          option.fontMetrics.elidedText(name, Qt::ElideMiddle, text.width()));
        if (view_.hasFocus() && index.row() == view_.FocusRow()) {
            DrawFocusFrame(*painter, option.rect,
                           palette.color(highlighted ? QPalette::HighlightedText : QPalette::Text));
        }
        painter->restore();
    }

    bool helpEvent(QHelpEvent* event, QAbstractItemView*, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override {
        if (event->type() != QEvent::ToolTip || !index.isValid()) return false;
        const form::ListRow& row = view_.rows_->Row(index.row());
        const QString name = QString::fromStdU16String(row.name);
        // Measured against the same rectangle paint elides in, so the tooltip comes for names that
        // were shortened there.
        if (option.fontMetrics.horizontalAdvance(name) <= TextRect(row, option.rect).width()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(event->globalPos(), name, view_.viewport(), option.rect);
        }
        return true;
    }

    static void DrawFocusFrame(QPainter& painter, const QRect& rect, const QColor& colour) {
        painter.setPen(QPen(colour, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        // A one-pixel outline covers one pixel more than the rectangle's width and height. A row
        // of 100 by 18 is drawn as 99 by 17, which keeps the frame inside the row.
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
    }

  private:
    QRect TextRect(const form::ListRow& row, const QRect& rect) const {
        const int left = rect.left() + form::PlacesInRow(row, rect.height(), folders_).text_left;
        return QRect(QPoint(left, rect.top()), rect.bottomRight());
    }

    // A small folder: a tab on its top edge; pale when on the way down.
    static void DrawFolder(QPainter& painter, const QRect& box, bool open) {
        painter.setPen(QColor(150, 110, 20));
        painter.setBrush(open ? QColor(255, 236, 160) : QColor(240, 200, 80));
        const int size = box.width();
        // With a size of 16 the tab is 4: the tab's outline spans rows 2 to 4 and the body's rows
        // 4 to 13, so they share an edge and two rows stay free above and below.
        const int tab = size / 4;
        painter.drawRect(box.left(), box.top() + tab / 2, size / 2 - 1, tab / 2);
        painter.drawRect(box.left(), box.top() + tab, size - 1, size - tab - tab / 2 - 1);
    }

    RowListView& view_;
    bool folders_;
};

RowListView::RowListView(form::RowListModel& model, bool folders, QWidget* parent)
    : QListView(parent),
      model_(model),
      rows_(new Rows(this)),
      painter_(new RowPainter(*this, folders)) {
    // The view owns both helpers as their QObject parent; setModel and setItemDelegate take no
    // ownership.
    setModel(rows_);
    setItemDelegate(painter_);
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    // Scrolling per item makes the scroll bar's value a row number, which is what ScrolledTo and
    // Top deal in.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The model says which row is at the top; Qt scrolls to nothing itself.
    setAutoScroll(false);
    // Without tracking, moves would arrive only while a button is held, and PointerAt would miss
    // plain hovering.
    setMouseTracking(true);
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, this, [this](int top) {
        if (!drawing_) model_.ScrolledTo(top);
    });
    model_.OnShown([this](bool rows_changed) { Draw(rows_changed); });
}

// The rows go in first, since the index and the scroll position refer to them. A highlight of -1
// gives an invalid index, which clears the current one. Keeping the current index on the highlight
// also gives keyboardSearch its starting place.
void RowListView::Draw(bool rows_changed) {
    drawing_ = true;
    if (rows_changed) rows_->Reset(model_.Rows());
    setCurrentIndex(rows_->index(model_.Highlighted()));
    verticalScrollBar()->setValue(model_.Top());
    viewport()->update();
    drawing_ = false;
}

int RowListView::RowHeight() const {
    // The font's line and a little room, as the Windows lists have it.
    return fontMetrics().height() + 2;
}

int RowListView::FocusRow() const {
    // A list without a highlight has its keyboard place on its first row.
    return std::max(0, model_.Highlighted());
}

int RowListView::RowAt(const QPoint& at) const {
    const QModelIndex index = indexAt(at);
    return index.isValid() ? index.row() : -1;
}

// Moves the highlight to a row, clamped to the list, scrolling just far enough first. With 10 rows
// to a page and row 5 at the top, row 20 makes row 11 the top, so that 20 is the last one shown.
void RowListView::KeyTo(int row) {
    const int count = static_cast<int>(model_.Rows().size());
    if (count == 0) return;
    row = std::clamp(row, 0, count - 1);
    const int page = std::max(1, viewport()->height() / RowHeight());
    if (row < model_.Top()) model_.ScrolledTo(row);
    if (row >= model_.Top() + page) model_.ScrolledTo(row - page + 1);
    model_.Choose(row);
}

void RowListView::keyPressEvent(QKeyEvent* event) {
    const int now = model_.Highlighted();
    // One row less than fits, so that a row of the old page stays in sight: 10 visible rows give
    // steps of 9.
    const int page = std::max(1, viewport()->height() / RowHeight() - 1);
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            model_.Open(now);
            return;
        case Qt::Key_Up:
        case Qt::Key_Left:
            return KeyTo(now < 0 ? 0 : now - 1);
        case Qt::Key_Down:
        case Qt::Key_Right:
            return KeyTo(now + 1);
        case Qt::Key_PageUp:
            return KeyTo(now - page);
        case Qt::Key_PageDown:
            // Without a highlight, now is -1; the step is then counted from row 0, where the focus
            // frame is drawn.
            return KeyTo(now < 0 ? page : now + page);
        case Qt::Key_Home:
            return KeyTo(0);
        case Qt::Key_End:
            // In an empty list this passes -1, which KeyTo drops at its count check.
            return KeyTo(static_cast<int>(model_.Rows().size()) - 1);
        default:
            QListView::keyPressEvent(event);
    }
}

void RowListView::keyboardSearch(const QString& search) {
    // Typing a name's first letters goes to the next row they begin.
    QListView::keyboardSearch(search);
    // The base class moves only the view's current index, so the row found is read back and sent
    // through KeyTo for the model to follow.
    const int found = currentIndex().isValid() ? currentIndex().row() : -1;
    if (found >= 0 && found != model_.Highlighted()) KeyTo(found);
}

// QListView's own handling is not called, so the model alone decides what a click does. A press
// below the last row takes the focus but chooses nothing.
void RowListView::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    if (event->button() != Qt::LeftButton) return;
    if (const int row = RowAt(event->position().toPoint()); row >= 0) model_.Choose(row);
}

// The press has already chosen the row; leaving this empty keeps out QListView's release handling,
// its clicked signal included.
void RowListView::mouseReleaseEvent(QMouseEvent*) {}

// The first press of the pair has already chosen the row under it, so only opening is left to do
// here.
void RowListView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    if (const int row = RowAt(event->position().toPoint()); row >= 0) model_.Open(row);
}

void RowListView::mouseMoveEvent(QMouseEvent* event) {
    // Off the rows this reports -1, the same as when the pointer leaves the list.
    model_.PointerAt(RowAt(event->position().toPoint()));
}

void RowListView::leaveEvent(QEvent* event) {
    model_.PointerAt(-1);
    QListView::leaveEvent(event);
}

void RowListView::resizeEvent(QResizeEvent* event) {
    QListView::resizeEvent(event);
    // Only whole rows count: a height of 200 with a frame of 1 and rows of 18 gives 198 / 18 = 11.
    model_.SetPageRows((height() - 2 * frameWidth()) / RowHeight());
}

void RowListView::updateGeometries() {
    // The scroll range is set only once the rows are laid out: the top row
    // is put in again then.
    QListView::updateGeometries();
    drawing_ = true;
    verticalScrollBar()->setValue(model_.Top());
    drawing_ = false;
}

void RowListView::focusInEvent(QFocusEvent* event) {
    QListView::focusInEvent(event);
    // The focus frame is drawn only while the list has the focus, so gaining or losing it needs a
    // repaint.
    viewport()->update();
}

void RowListView::focusOutEvent(QFocusEvent* event) {
    QListView::focusOutEvent(event);
    viewport()->update();
}

void RowListView::paintEvent(QPaintEvent* event) {
    QListView::paintEvent(event);
    // With no rows the delegate's paint is never called, so the frame is drawn here, where the
    // first row would be.
    if (!hasFocus() || !model_.Rows().empty()) return;
    // An empty list shows that it has the keyboard too.
    QPainter painter(viewport());
    RowPainter::DrawFocusFrame(painter, QRect(0, 0, viewport()->width(), RowHeight()),
                               palette().color(QPalette::Text));
}

}  // namespace kj
