/*
 * Stores the source and destination folders as raw path bytes under two keys of an INI file and
 * reads them back. Write syncs at once and Read syncs first, so that windows running side by side
 * see the folders kept last.
 */
#include "window-qt/kept_folders.h"

#include <QByteArray>
#include <QVariant>
#include <string>

namespace kj {
namespace {

constexpr char kSourceKey[] = "kept/source";
constexpr char kDestinationKey[] = "kept/destination";

// A POSIX path is bytes, UTF-8 or not: kept as bytes it comes back the same.
std::filesystem::path ReadPath(const QSettings& settings, const char* key) {
    const QByteArray bytes = settings.value(key).toByteArray();
    return std::filesystem::path(std::string(bytes.constData(), static_cast<size_t>(bytes.size())));
}

void WritePath(QSettings& settings, const char* key, const std::filesystem::path& folder) {
    // An empty folder removes its key. ReadPath then gets an empty byte array for the missing key
    // and gives back an empty path, so empty survives the round trip.
    if (folder.empty()) {
        settings.remove(key);
        return;
    }
    const std::string& bytes = folder.native();
    settings.setValue(key, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

}  // namespace

SettingsFolderKeeper::SettingsFolderKeeper()
    : settings_(QSettings::IniFormat, QSettings::UserScope, "kalvor-judge", "kalvor-judge") {}

SettingsFolderKeeper::SettingsFolderKeeper(const QString& file)
    : settings_(file, QSettings::IniFormat) {}

form::KeptFolders SettingsFolderKeeper::Read() const {
    settings_.sync();  // what another window kept since
    return {ReadPath(settings_, kSourceKey), ReadPath(settings_, kDestinationKey)};
}

void SettingsFolderKeeper::Write(const form::KeptFolders& folders) {
    WritePath(settings_, kSourceKey, folders.source);
    WritePath(settings_, kDestinationKey, folders.destination);
    settings_.sync();
}

}  // namespace kj
