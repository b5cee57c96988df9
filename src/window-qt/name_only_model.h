#pragma once

// The file-system model of the window's lists, which show names only.

#include <QDir>
#include <QFileSystemModel>

namespace kj {

// A model of the given entries that never looks up the desktop's icons and
// file types: finding them in the icon theme and the MIME database for every
// entry held the window's first paint back by half a second. The model reads
// and watches folders in the background, read-only.
QFileSystemModel* NewNameOnlyModel(QDir::Filters filters, QObject* parent);

}  // namespace kj
