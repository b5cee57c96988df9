#pragma once

// Native paths between Qt's strings and the standard library, in the file
// system's own encoding.

#include <QFile>
#include <QString>
#include <filesystem>

namespace kj {

inline std::filesystem::path ToNativePath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

inline QString FromNativePath(const std::filesystem::path& path) {
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
}

}  // namespace kj
