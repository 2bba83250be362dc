/*
 * Builds the Qt application with its error guard and timers, and catches in notify() what event
 * handlers let escape. PreferX11Placement() only sets an environment variable, so it must run
 * before QApplication is constructed and reads it.
 */
#include "platform/application.h"

#include <QFileInfo>

namespace platform {

QString TitleFromExecutable(const QString& path) {
  QString name = QFileInfo(path).completeBaseName();
  // A path ending in a slash has no file name and gives an empty title.
  if (name.isEmpty()) return name;
  return name.left(1) + name.mid(1).toLower();
}

bool ShouldPreferX11(const QString& waylandDisplay, const QString& sessionType,
                     const QString& display, const QString& chosenPlatform) {
  const bool wayland = !waylandDisplay.isEmpty() || sessionType == u"wayland";
  // A platform already named in QT_QPA_PLATFORM wins, whatever the session.
  return wayland && !display.isEmpty() && chosenPlatform.isEmpty();
}

void Application::PreferX11Placement() {
  if (ShouldPreferX11(qEnvironmentVariable("WAYLAND_DISPLAY"),
                      qEnvironmentVariable("XDG_SESSION_TYPE"), qEnvironmentVariable("DISPLAY"),
                      qEnvironmentVariable("QT_QPA_PLATFORM")))
    qputenv("QT_QPA_PLATFORM", "xcb");
}

Application::Application(int& argc, char** argv, TimerService::Clock clock)
    : QApplication(argc, argv),
      guard_(std::make_unique<ErrorGuard>(TitleFromExecutable(applicationFilePath()))),
      timers_(std::make_unique<TimerService>(clock, *guard_)) {}

// The timers go before the guard they report through (members die in reverse order).
Application::~Application() = default;

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    ++lastNetCatches_;
    if (guard_) guard_->showError(CurrentExceptionMessage());
  }
  // Reached only after a catch: the event is reported as not handled.
  return false;
}

}  // namespace platform
