#include "window-qt/drive_list.h"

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

}  // namespace

DriveList::DriveList(const Drives& drives, QWidget* parent) : QComboBox(parent) {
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
