#pragma once
// The designed colours of the windows, by name, for every window that uses them. Nothing else.

#include <QColor>

namespace ui {

inline const QColor kSkyBlue{0xA6, 0xCA, 0xF0};  // the main window's background
inline const QColor kBlue{0x00, 0x00, 0xFF};
inline const QColor kGrey{0x80, 0x80, 0x80};
inline const QColor kTeal{0x00, 0x80, 0x80};
inline const QColor kMaroon{0x80, 0x00, 0x00};
inline const QColor kPurple{0x80, 0x00, 0x80};
inline const QColor kGreen{0x00, 0x80, 0x00};
inline const QColor kRed{0xFF, 0x00, 0x00};
inline const QColor kBlack{0x00, 0x00, 0x00};

}  // namespace ui
