#include "window-qt/drive_list.h"

#include <QSignalBlocker>

namespace kj {

DriveList::DriveList(form::DriveListModel& model, QWidget* parent)
    : QComboBox(parent), model_(model) {
    connect(this, &QComboBox::currentIndexChanged, this,
            [this](int entry) { model_.Choose(entry); });
    model_.OnShown([this](bool entries_changed) { Draw(entries_changed); });
}

void DriveList::Draw(bool entries_changed) {
    const QSignalBlocker quiet(this);
    if (entries_changed) {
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
