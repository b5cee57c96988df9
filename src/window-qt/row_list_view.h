#pragma once

// A folder list or the file list, drawn from the form's rows as the Windows
// window draws them: each row as far in as its level, a folder row with a
// small folder before its name (pale on the way down to the opened one),
// the highlighted row filled, and a dotted frame round it while the list has
// the keyboard. A name that does not fit loses letters in its middle to
// "…", keeping its end, where the sites of one survey differ ("ボーリ…No.1",
// "ボーリ…No.2"), and shows whole as the row's tooltip. Keys, clicks and scrolling go to the model:
// a click or the arrow, Home, End and page keys choose the row they land
// on, Enter or a double click opens it.

#include <QListView>

#include "form/row_list_model.h"

namespace kj {

class RowListView : public QListView {
    Q_OBJECT

  public:
    // `folders`: the rows stand for folders and carry the folder glyph.
    RowListView(form::RowListModel& model, bool folders, QWidget* parent);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyboardSearch(const QString& search) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void updateGeometries() override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    class Rows;
    class RowPainter;

    // Puts in what the model shows: the rows when they changed, the
    // highlight and the top row always.
    void Draw(bool rows_changed);
    // The highlight moved onto a row with the keys: scrolled just enough to
    // bring it into sight, as a list box does, then chosen.
    void KeyTo(int row);
    int RowAt(const QPoint& at) const;
    int RowHeight() const;
    // The row the dotted frame goes round while the list has the keyboard.
    int FocusRow() const;

    form::RowListModel& model_;
    Rows* rows_;
    RowPainter* painter_;
    bool drawing_ = false;
};

}  // namespace kj
