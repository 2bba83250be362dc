#include "platform/desktop/legacy_title.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <array>

#include "platform/desktop/qt_version.h"
#include "platform/desktop/x11_window.h"

// Xlib last: its macros (None, Bool, KeyPress, …) would clash with Qt's names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace platform::x11 {

namespace {

Display* XlibDisplay() {
  if (!Active() || !QtBefore(6, 8)) return nullptr;
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->display() : nullptr;
}

class LegacyTitleKeeper final : public QObject {
 public:
  explicit LegacyTitleKeeper(QWidget& window) : QObject(&window), window_(window) {
    window.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    // Qt has written the title by the time either arrives: the native window is made before
    // the show event, and the title written before the change is told.
    const bool shown = event->type() == QEvent::Show && !event->spontaneous();
    const bool retitled =
        event->type() == QEvent::WindowTitleChange && window_.testAttribute(Qt::WA_WState_Created);
    if (watched == &window_ && (shown || retitled)) WriteLegacyTitle(window_);
    return false;
  }

 private:
  QWidget& window_;
};

}  // namespace

void WriteLegacyTitle(QWidget& window) {
  Display* display = XlibDisplay();
  if (!display || window.internalWinId() == 0) return;
  QByteArray title = window.windowTitle().toUtf8();
  std::array<char*, 1> texts{title.data()};
  XTextProperty property{};
  // Xlib converts from UTF-8 whatever the locale; Latin, Cyrillic, Greek and the East Asian
  // scripts have charsets of their own in compound text. What has none is left out outside a
  // UTF-8 locale (the call returns how many), and the rest still reads.
  if (Xutf8TextListToTextProperty(display, texts.data(), texts.size(), XStdICCTextStyle,
                                  &property) < 0)
    return;
  XSetWMName(display, static_cast<Window>(window.internalWinId()), &property);
  XFree(property.value);
  XFlush(display);
}

void KeepLegacyTitleReadable(QWidget& window) {
  if (XlibDisplay() == nullptr) return;
  new LegacyTitleKeeper(window);
}

}  // namespace platform::x11
