#include <QIcon>
#include <QLocale>
#include <exception>
#include <optional>

#include "engine/draw_source.h"
#include "engine/generator_state.h"
#include "platform/application.h"
#include "platform/png.h"
#include "ui/unit1.h"
#include "ui/windows.h"

int main(int argc, char** argv) {
  platform::Application::PreferX11Placement();
  // The draw source and the generator state stand before the application and the windows.
  engine::DrawSource source = engine::DrawSource::SeededWith(1);
  engine::GeneratorState state;

  platform::Application app(argc, argv);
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
  return QApplication::exec();
}
