#pragma once
// ReadPng loads a PNG picture with Qt's built-in reader. It does not probe other formats:
// a reader left to detect the format loads and asks every image plugin first.

#include <QPixmap>
#include <QString>

namespace platform {

// A null pixmap when the file is missing or not a PNG.
QPixmap ReadPng(const QString& path);

}  // namespace platform
