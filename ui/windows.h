#pragma once
// Windows owns the program's six windows: it creates them in the order TForm1 ... TForm6,
// setting each global reference as its window stands, and destroys them in reverse,
// clearing the references. It holds the user's decimal separator for them. It shows none
// of them.

#include <memory>
#include <string>

#include "engine/draw_source.h"
#include "engine/generator_state.h"
#include "platform/guard/error_guard.h"
#include "platform/time/timer_service.h"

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
  std::unique_ptr<TForm1> form1_;
  std::unique_ptr<TForm2> form2_;
  std::unique_ptr<TForm3> form3_;
  std::unique_ptr<TForm4> form4_;
  std::unique_ptr<TForm5> form5_;
  std::unique_ptr<TForm6> form6_;
};

}  // namespace ui
