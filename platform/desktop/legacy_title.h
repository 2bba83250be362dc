#pragma once
// These functions keep a window's WM_NAME readable: the title in the encoding the ICCCM gives
// it, which window managers that read the legacy title (and task bars, pagers, xprop) decode
// in any locale. Qt 6.4 writes the title's UTF-8 bytes there typed STRING (Latin-1 by the
// ICCCM) wherever the locale is not a UTF-8 one, LANG=C or a locale the system lacks, so
// «Зерникс» reads «Ð\x97ÐµÑ…». _NET_WM_NAME, which Qt writes right, they leave alone. Off X11
// they do nothing.
// Qt 6.4 only, so they act below 6.8: Locales/LegacyTitleTest fails without them in the C and
// the unknown locale; Qt 6.8 writes COMPOUND_TEXT there itself (xprop), and passes it.

#include <QWidget>

namespace platform::x11 {

// Writes WM_NAME from the window's title now: STRING where every character of it is Latin-1
// (an empty title too), COMPOUND_TEXT otherwise. Qt writes WM_NAME when it makes the native
// window and whenever the title changes; call this after it.
void WriteLegacyTitle(QWidget& window);

// Writes it whenever Qt may have written it: each time the window is shown (Qt makes a native
// window anew after a close) and on every change of its title.
void KeepLegacyTitleReadable(QWidget& window);

}  // namespace platform::x11
