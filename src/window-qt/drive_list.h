#pragma once

// A drive list drawn from the form's drive list: its entries, the one shown,
// and whether its drop-down is open, which the form never changes under the
// user. A drive the user picks goes to the model.

#include <QComboBox>

#include "form/drive_list_model.h"

namespace kj {

class DriveList : public QComboBox {
    Q_OBJECT

  public:
    DriveList(form::DriveListModel& model, QWidget* parent);

    void showPopup() override;
    void hidePopup() override;

  private:
    void Draw(bool entries_changed);

    form::DriveListModel& model_;
};

}  // namespace kj
