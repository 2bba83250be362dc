#include "platform/app/application.h"

#include <QFileInfo>
#include <QLibraryInfo>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/app/command_line.h"
#include "platform/app/large_blocks.h"
#include "platform/app/start_failure.h"
#include "platform/desktop/wayland_window.h"
#include "platform/reader/accessibility.h"

namespace platform {

QString TitleFromExecutable(const QString& path) {
  QString name = QFileInfo(path).completeBaseName();
  if (name.isEmpty()) return name;
  return name.left(1) + name.mid(1).toLower();
}

bool ShouldPreferX11(const QString& waylandDisplay, const QString& sessionType,
                     const QString& display, const QString& chosenPlatform) {
  const bool wayland = !waylandDisplay.isEmpty() || sessionType == u"wayland";
  return wayland && !display.isEmpty() && chosenPlatform.isEmpty();
}

namespace detail {

namespace {

struct HeldMessage {
  QtMsgType type;
  QByteArray category;
  QString text;
};

std::string startingProgram;
QList<HeldMessage> heldMessages;
QtMessageHandler handlerBefore = nullptr;

void HoldDuringPlatformStart(QtMsgType type, const QMessageLogContext& context,
                             const QString& text) {
  if (type == QtFatalMsg) {
    // Qt would abort, with a core dump and its advice to reinstall the program; the user is
    // better served by the display that could not be reached, or Qt's reason.
    QList<QtStartMessage> said;
    for (const HeldMessage& message : heldMessages)
      said.append({message.category.toStdString(), message.text.toStdString()});
    const std::string why = StartFailureText(startingProgram, said, text.toStdString());
    std::fputs(why.c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(1);
  }
  heldMessages.append({type, context.category, text});
}

}  // namespace

PlatformStartWatch::PlatformStartWatch(const char* argv0) {
  startingProgram = ProgramName(argv0);
  handlerBefore = qInstallMessageHandler(HoldDuringPlatformStart);
}

void PlatformStartWatch::platformStarted() {
  qInstallMessageHandler(handlerBefore);
  for (const HeldMessage& message : std::exchange(heldMessages, {})) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
    qt_message_output(message.type, context, message.text);
  }
}

}  // namespace detail

void Application::PreferX11Placement() {
  if (ShouldPreferX11(qEnvironmentVariable("WAYLAND_DISPLAY"),
                      qEnvironmentVariable("XDG_SESSION_TYPE"), qEnvironmentVariable("DISPLAY"),
                      qEnvironmentVariable("QT_QPA_PLATFORM")))
    qputenv("QT_QPA_PLATFORM", "xcb");
}

Application::Application(int& argc, char** argv, TimerService::Clock clock)
    : PlatformStartWatch(argc > 0 ? argv[0] : nullptr),
      QApplication(argc, argv),
      guard_(std::make_unique<ErrorGuard>(TitleFromExecutable(applicationFilePath()))),
      timers_(std::make_unique<TimerService>(clock, *guard_)) {
  KeepLargeBlocksApart();
  platformStarted();
  wayland::LeaveFramesToCompositor();
  wayland::DrawOwnFrames();
  InstallAccessibility();
  wayland::StopActivationOnFocusChange();
}

std::unique_ptr<QTranslator> InstallQtTranslations(const QLocale& locale) {
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return nullptr;
  QCoreApplication::installTranslator(translator.get());
  return translator;
}

// The timers go before the guard they report through (members die in reverse order).
Application::~Application() = default;

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    ++lastNetCatches_;
    if (guard_) guard_->showError(CurrentExceptionMessage());
  }
  return false;
}

}  // namespace platform
