#include <QIcon>
#include <QLocale>
#include <QtGlobal>
#include <cstdio>
#include <exception>
#include <optional>
#include <span>

#include "engine/draw_source.h"
#include "engine/generator_state.h"
#include "platform/app/application.h"
#include "platform/app/command_line.h"
#include "platform/app/print_whole.h"
#include "platform/desktop/png.h"
#include "platform/desktop/wayland_window.h"
#include "ui/unit1_main_window.h"
#include "ui/usage.h"
#include "ui/windows.h"

namespace {

// The help or the version on standard output; status 1 when it could not all be written.
int Answer(const std::string& program, const std::string& text) {
  if (const int error = platform::PrintWhole(stdout, text)) {
    std::fputs(ui::WriteErrorText(program, error).c_str(), stderr);
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // --help and --version answer without a display, before anything of the program stands.
  const std::string program = platform::ProgramName(argc > 0 ? argv[0] : nullptr);
  const platform::CommandLine commandLine = platform::ReadCommandLine(
      std::span<const char* const>(argv + std::min(argc, 1), argv + argc));
  switch (commandLine.request) {
    case platform::CommandLineRequest::Help:
      return Answer(program, ui::UsageText(program));
    case platform::CommandLineRequest::Version:
      return Answer(program, ui::VersionText(program));
    case platform::CommandLineRequest::Refused:
      std::fputs(ui::RefusedText(program, commandLine.refused).c_str(), stderr);
      return 2;
    case platform::CommandLineRequest::MissingValue:
      std::fputs(ui::MissingValueText(program, commandLine.refused).c_str(), stderr);
      return 2;
    case platform::CommandLineRequest::Run:
      break;
  }

  platform::Application::PreferX11Placement();
  // Each shared-memory flush to the X server ends in a wake-up of its own; our windows are
  // small, so copying their pixels through the socket costs next to nothing. Qt 6.4 and 6.8:
  // 2.0 wake-ups a second at rest on Xvfb with shared memory, 1.0 without.
  if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
  // On Wayland Qt arms a 100 ms timer with every frame it commits, to notice a compositor that
  // stopped answering frames; it fires once a frame at rest and while generating. A frame of
  // ours that is never answered costs nothing: the windows draw only when their text changes.
  // Qt 6.4 and 6.8: 3.0 wake-ups a second at rest on sway with the timer, 2.0 without.
  if (!qEnvironmentVariableIsSet("QT_WAYLAND_FRAME_CALLBACK_TIMEOUT"))
    qputenv("QT_WAYLAND_FRAME_CALLBACK_TIMEOUT", "0");
  // The draw source and the generator state stand before the application and the windows.
  engine::DrawSource source = engine::DrawSource::SeededWith(1);
  engine::GeneratorState state;

  platform::Application app(argc, argv);
  const auto qtTexts = platform::InstallQtTranslations(QLocale::system());
  QApplication::setWindowIcon(platform::ReadPng(QStringLiteral(":/zerniks.png")));
  // Lets a Wayland compositor match the windows to the menu entry and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("zerniks"));
  const std::string separator = QLocale::system().decimalPoint().toStdString();

  std::optional<ui::Windows> windows;
  try {
    windows.emplace(app.timers(), app.guard(), state, source, separator);
    windows->main().show();
  } catch (const std::exception& error) {
    app.guard().showError(QString::fromUtf8(error.what()));
    return 1;
  }
  const int status = QApplication::exec();
  windows.reset();
  // Past Qt's wayland teardown, which can hang (Qt 6.4 and 6.8; wayland_window.h).
  if (platform::wayland::Active()) platform::wayland::EndWithoutTeardown(status);
  return status;
}
