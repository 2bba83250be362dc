// This program is the yardstick that bench/measure holds Зерникс against. It opens one window
// titled "minimal", of the main window's shut size and at its place (ui/layout.h): empty (--empty),
// showing a seconds counter as Зерникс does at rest (--clock), or doing the visible work of a
// sampling run the cheapest way (--floor). It does not draw numbers or read input.
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <string_view>

#include "engine/sampling_tick.h"
#include "ui/qt_layout.h"

namespace {

enum class Mode { Empty, Clock, Floor };

QLabel* addSecondsCounter(QWidget& window) {
  auto* seconds = new QLabel(QStringLiteral("0"), &window);
  seconds->setGeometry(88, 72, 60, 20);
  auto* clock = new QTimer(&window);
  QObject::connect(clock, &QTimer::timeout, seconds,
                   [seconds, s = 0]() mutable { seconds->setText(QString::number(++s)); });
  clock->start(engine::kSecondsClockMs);
  return seconds;
}

// What a sampling run shows: a number that may change on every sampling tick, a heartbeat
// every 16 ms that finds nothing new to write, and a seconds counter, on the program's own
// intervals.
void addFloorWork(QWidget& window) {
  auto* number = new QLabel(QStringLiteral("0"), &window);
  number->setGeometry(16, 13, 170, 45);
  QLabel* seconds = addSecondsCounter(window);

  auto* draw = new QTimer(&window);
  QObject::connect(draw, &QTimer::timeout, number, [number, n = 0]() mutable {
    n = (n * 7 + 3) % 1000;
    number->setText(QString::number(n));
  });
  draw->start(engine::kSamplingTickMs);

  auto* heartbeat = new QTimer(&window);
  QObject::connect(heartbeat, &QTimer::timeout, seconds,
                   [seconds]() { seconds->setText(seconds->text()); });
  heartbeat->start(16);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view arg = argc == 2 ? std::string_view(argv[1]) : std::string_view();
  Mode mode{};
  if (arg == "--empty") {
    mode = Mode::Empty;
  } else if (arg == "--clock") {
    mode = Mode::Clock;
  } else if (arg == "--floor") {
    mode = Mode::Floor;
  } else {
    std::fputs("usage: minimal_window --empty | --clock | --floor\n", stderr);
    return 2;
  }

  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("minimal"));
  namespace layout = ui::layout::main_window;
  window.setFixedSize(layout::kClosedWidth, layout::kClientSize.height);
  window.move(ui::QtPoint(layout::kPlace));
  if (mode == Mode::Clock) addSecondsCounter(window);
  if (mode == Mode::Floor) addFloorWork(window);
  window.show();
  return app.exec();
}
