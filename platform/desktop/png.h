#pragma once
// ReadPng loads a PNG picture with Qt's built-in reader. It does not probe other formats:
// a reader left to detect the format loads and asks every image plugin first. A picture read
// before comes from Qt's pixmap cache (the program's picture is both its window icon and the
// About window's), so it suits pictures that do not change while the program runs, as the
// program's own resources do not.

#include <QPixmap>
#include <QString>

namespace platform {

// A null pixmap when the file is missing or not a PNG.
QPixmap ReadPng(const QString& path);

}  // namespace platform
