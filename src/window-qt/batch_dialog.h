#pragma once

// The batch dialog drawn with Qt: the rows, the progress bar and its count,
// the line under them and the three buttons, laid out from the batch layout
// table. It only draws what the batch model holds and hands the model its
// buttons, its close control and its timer.

#include <QDialog>

#include "form/batch_dialog.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace kj {

class BatchDialog : public QDialog, private form::BatchView {
    Q_OBJECT

  public:
    BatchDialog(form::BatchDialogModel& batch, QWidget* parent);
    ~BatchDialog() override;

    // Shows the dialog modal, the batch running, until it closes.
    void Run();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

  private:
    class RowTable;

    // BatchView.
    void RowsChanged(std::size_t first, std::size_t end) override;
    void StateChanged() override;
    void Close() override;
    void CopyText(const std::u16string& text) override;

    form::BatchDialogModel& batch_;
    RowTable* rows_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* count_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* copy_ = nullptr;
    QPushButton* stop_ = nullptr;
    QPushButton* close_ = nullptr;
    QTimer* timer_ = nullptr;
    bool closing_ = false;
};

}  // namespace kj
