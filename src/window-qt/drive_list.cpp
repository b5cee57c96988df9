#include "window-qt/drive_list.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QSignalBlocker>

namespace kj {
namespace {

// A drive list as a screen reader reads it: named as the window names it
// (by its frame, as the lists beside it), the drive shown its value, the
// open list its one child. Qt's own drop-down list on Linux is named by the
// drive it shows alone.
class AccessibleDriveList : public QAccessibleWidget {
  public:
    explicit AccessibleDriveList(QComboBox* list)
        : QAccessibleWidget(list, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) return List()->currentText();
        return QAccessibleWidget::text(kind);
    }
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(List()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && child->object() == List()->view() ? 0 : -1;
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = List()->view()->isVisible();
        return state;
    }
    QStringList actionNames() const override { return {showMenuAction()}; }
    void doAction(const QString& action) override {
        if (action == showMenuAction()) List()->showPopup();
    }

  private:
    QComboBox* List() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* DriveListAccessible(const QString& class_name, QObject* object) {
    if (class_name != QLatin1String(DriveList::staticMetaObject.className())) return nullptr;
    return new AccessibleDriveList(static_cast<QComboBox*>(object));
}

}  // namespace

DriveList::DriveList(form::DriveListModel& model, QWidget* parent)
    : QComboBox(parent), model_(model) {
    static const bool accessible = (QAccessible::installFactory(DriveListAccessible), true);
    (void)accessible;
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
