#include "window-qt/drive_list.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QSignalBlocker>
#include <cctype>

namespace kj {
namespace {

QString EntryText(const Drive& drive) {
    const std::filesystem::path root = drive.root.lexically_normal();
    std::string name =
        root.has_filename() ? root.filename().string() : root.parent_path().filename().string();
    if (name.empty()) name = root.root_path().string();
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(drive.letter)));
    return QString("%1: [%2]").arg(QChar(lower), QString::fromStdString(name));
}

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

DriveList::DriveList(const Drives& drives, QWidget* parent) : QComboBox(parent) {
    static const bool accessible = (QAccessible::installFactory(DriveListAccessible), true);
    (void)accessible;
    for (const Drive& drive : drives.table()) {
        addItem(EntryText(drive), QChar(drive.letter));
    }
}

char DriveList::Letter() const {
    const QString letter = currentData().toString();
    return letter.isEmpty() ? '\0' : static_cast<char>(letter.at(0).toUpper().toLatin1());
}

int DriveList::IndexOf(char letter) const {
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return findData(QChar(upper));
}

void DriveList::ShowQuietly(char letter) {
    const QSignalBlocker quiet(this);
    setCurrentIndex(IndexOf(letter));
}

}  // namespace kj
