#pragma once
// Windows owns the program's six windows: it creates them in the order TForm1 ... TForm6,
// setting each global reference as its window stands, and destroys them in reverse,
// clearing the references. It holds the user's decimal separator for them, and the watch
// that lets their text cursors blink only in sight, which starts before the windows and
// stops before they go: nothing of the application changes while they are destroyed. It
// shows none of them. Every window but the warning strip takes the main window's keys for
// Exit and for bringing up a window.

#include <memory>
#include <optional>
#include <string>

#include "engine/draw_source.h"
#include "engine/generator_state.h"
#include "platform/guard/error_guard.h"
#include "platform/time/timer_service.h"
#include "platform/widgets/cursor_blink.h"

class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;

namespace ui {

class Windows {
 public:
  Windows(platform::TimerService& timers, platform::ErrorGuard& guard,
          engine::GeneratorState& state, engine::DrawSource& source, std::string decimalSeparator);
  ~Windows();
  Windows(const Windows&) = delete;
  Windows& operator=(const Windows&) = delete;

  TForm1& main() { return *form1_; }

 private:
  void release();

  // The user's decimal separator, for every window that reads a number; it outlives them.
  std::string decimalSeparator_;
  // Made before the windows, and ended first by release().
  std::optional<platform::BlinkOnlyInSight> blinkOnlyInSight_;
  std::unique_ptr<TForm1> form1_;
  std::unique_ptr<TForm2> form2_;
  std::unique_ptr<TForm3> form3_;
  std::unique_ptr<TForm4> form4_;
  std::unique_ptr<TForm5> form5_;
  std::unique_ptr<TForm6> form6_;
};

}  // namespace ui
