#include "window-qt/drive_list.h"

#include <QSignalBlocker>

namespace kj {

DriveList::DriveList(form::DriveListModel& model, QWidget* parent)
    : QComboBox(parent), model_(model) {
    connect(this, &QComboBox::currentIndexChanged, this,
            [this](int entry) { model_.Choose(entry); });
    model_.OnShown([this] { Draw(); });
    revision_ = model_.Revision() - 1;
    Draw();
}

void DriveList::Draw() {
    const QSignalBlocker quiet(this);
    if (model_.Revision() != revision_) {
        revision_ = model_.Revision();
        clear();
        for (const form::DriveEntry& entry : model_.Entries()) {
            addItem(QString::fromStdU16String(entry.text));
        }
    }
    setCurrentIndex(model_.ShownEntry());
}

void DriveList::showPopup() {
    model_.SetOpen(true);
    QComboBox::showPopup();
}

void DriveList::hidePopup() {
    QComboBox::hidePopup();
    model_.SetOpen(false);
}

}  // namespace kj
