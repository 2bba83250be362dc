// Every kind of event source a window wires: what its handler throws comes up in one error box,
// and the 1 ms timers get a pass after it, so what the handler changed is on screen before the
// loop sleeps.
#include "platform/widgets/wiring.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <functional>
#include <stdexcept>

#include "platform/time/timer.h"
#include "platform/time/timer_service.h"
#include "platform/widgets/controls.h"
#include "tests/support/activation.h"
#include "tests/support/modal.h"
#include "tests/support/qt_printers.h"

namespace {

using platform::Timer;
using platform::TimerService;

class Window : public QWidget {
 public:
  void Handler() {
    ++runs;
    if (throws) throw std::runtime_error("from the handler");
  }
  int runs = 0;
  bool throws = false;
};

// A window with a field, a button and a sampling timer, on virtual time, and a 1 ms timer that
// counts the passes of the short timers as the refresh would see them.
struct Rig {
  Rig() {
    refresh.onTimeout([this] { ++passes; });
    refresh.setEnabled(true);
  }
  platform::ErrorGuard guard{QStringLiteral("t")};
  TimerService timers{TimerService::Clock::Virtual, guard};
  Window window;
  platform::Wiring<Window> wiring{guard, &window};
  platform::Edit* edit = new platform::Edit(&window, QStringLiteral("Edit1"), {0, 0, 80, 21});
  platform::SpeedButton* button =
      new platform::SpeedButton(&window, QStringLiteral("SpeedButton1"), {0, 30, 80, 25}, "B");
  Timer sampling{timers, 100, &window};
  Timer refresh{timers, 1, &window};
  int passes = 0;
};

TEST(Wiring, EverySourceRunsItsHandlerThroughTheGuardWithAPassAfter) {
  struct Row {
    const char* source;
    std::function<void(Rig&)> wire;
    std::function<void(Rig&)> fire;
  };
  const Row rows[] = {
      {"a click", [](Rig& r) { r.wiring.onClick(r.button, &Window::Handler); },
       [](Rig& r) { r.button->click(); }},
      {"a key that clicks the button",
       [](Rig& r) { r.wiring.onClick(r.button, &Window::Handler, {Qt::Key_F5}); },
       [](Rig& r) { QTest::keyClick(&r.window, Qt::Key_F5); }},
      {"a key of the window",
       [](Rig& r) { r.wiring.onKeys({Qt::Key_Escape}, [&r] { r.window.Handler(); }); },
       [](Rig& r) { QTest::keyClick(&r.window, Qt::Key_Escape); }},
      {"a signal of a control",
       [](Rig& r) { r.wiring.on(r.edit, &platform::Edit::changed, &Window::Handler); },
       [](Rig& r) { r.edit->setText(r.edit->text() + u'1'); }},
      {"a timer",
       [](Rig& r) {
         r.wiring.onTimer(&r.sampling, &Window::Handler);
         r.sampling.setEnabled(true);
       },
       [](Rig& r) { r.timers.advance(100); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Rig rig;
    row.wire(rig);
    rig.window.show();
    ASSERT_TRUE(support::Activate(&rig.window));
    rig.timers.advance(50);  // the passes the set-up asked for; then the heartbeat sleeps

    const int passesBefore = rig.passes;
    row.fire(rig);
    rig.timers.advance(1);
    EXPECT_EQ(rig.window.runs, 1);
    EXPECT_GT(rig.passes, passesBefore) << "no pass of the short timers after the handler";

    rig.window.throws = true;
    const support::ModalSeen seen = support::AcceptErrorBox([&] {
      row.fire(rig);
      rig.timers.advance(1);
    });
    EXPECT_EQ(rig.window.runs, 2);
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(seen.text, QStringLiteral("from the handler."));
  }
}

}  // namespace
