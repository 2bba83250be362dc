#pragma once
// Application is the QApplication of the program: it knows the title, owns the error guard
// and the timer service, and catches in notify() whatever a handler let escape. That catch
// is only the last net; every handler is meant to run through the guard.

#include <QApplication>
#include <QLocale>
#include <QString>
#include <QTranslator>
#include <memory>

#include "platform/guard/error_guard.h"
#include "platform/time/timer_service.h"

namespace platform {

// The executable's file name without its extension, every letter after the first in lower
// case ("/usr/bin/zerniks" gives "zerniks").
QString TitleFromExecutable(const QString& path);

// Whether a session of this environment should run on xcb: a Wayland session (WAYLAND_DISPLAY
// set, or XDG_SESSION_TYPE "wayland") with an X display and no platform chosen by the user.
bool ShouldPreferX11(const QString& waylandDisplay, const QString& sessionType,
                     const QString& display, const QString& chosenPlatform);

// Installs Qt's own translations (dialog buttons, the fields' context menus) for the locale,
// as long as the returned translator lives; the program's own texts are not translated.
// Nothing when Qt has no texts for that language.
std::unique_ptr<QTranslator> InstallQtTranslations(const QLocale& locale);

namespace detail {
// Holds back Qt's messages while QApplication starts the platform. A fatal one there means the
// platform could not start: Qt would abort with a text about reinstalling the program, so
// this prints "<program>: cannot open display :N" (or Qt's reason, when it was not the
// display) and ends the process with status 1.
// Constructed before QApplication (a base listed first), released once it stands.
class PlatformStartWatch {
 protected:
  explicit PlatformStartWatch(const char* argv0);
  // Hands the messages held so far on to the previous handler and stops holding.
  void platformStarted();
};
}  // namespace detail

class Application : private detail::PlatformStartWatch, public QApplication {
 public:
  // Picks Qt's xcb platform on a Wayland session with XWayland unless the user chose one;
  // call before constructing the Application.
  static void PreferX11Placement();

  Application(int& argc, char** argv, TimerService::Clock clock = TimerService::Clock::Real);
  ~Application() override;

  ErrorGuard& guard() { return *guard_; }
  TimerService& timers() { return *timers_; }

  // How often notify() had to catch an exception that a handler let escape.
  int lastNetCatches() const { return lastNetCatches_; }

  bool notify(QObject* receiver, QEvent* event) override;

 private:
  std::unique_ptr<ErrorGuard> guard_;
  std::unique_ptr<TimerService> timers_;
  int lastNetCatches_ = 0;
};

}  // namespace platform
