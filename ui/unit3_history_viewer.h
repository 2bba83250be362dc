#pragma once
// TForm3 is the history viewer: the slot-number field with Next, Back and the follow toggle.
// The main window's refresh tick asks it for its entry's number and has it show that slot;
// it reads no generator state of its own beyond the follow flag.

#include <QRect>
#include <string_view>

#include "engine/generator_state.h"
#include "platform/guard/error_guard.h"
#include "platform/time/timer.h"
#include "platform/time/timer_service.h"
#include "platform/widgets/controls.h"
#include "platform/widgets/form.h"

class TForm3 : public platform::Form {
  Q_OBJECT
 public:
  TForm3(platform::TimerService& timers, platform::ErrorGuard& guard, engine::GeneratorState& state,
         std::string_view decimalSeparator, int mainLeft);

  platform::Label* Label2;              // "Всего сгенерированно"
  platform::Edit* Edit3;                // the latest slot number, disabled
  platform::Label* Label1;              // "Ноmер нужного числа"
  platform::Edit* Edit1;                // entry: the slot to show (Up and Down step)
  platform::Label* Label3;              // "Случайное число"
  platform::Edit* Edit2;                // the slot's value, read-only
  platform::Label* Label4;              // "Способ"
  platform::Edit* Edit4;                // the slot's method, read-only
  platform::Label* Label5;              // "Секунд прошло"
  platform::Edit* Edit5;                // the slot's seconds, read-only
  platform::SpeedButton* SpeedButton2;  // << Back (Alt+Left)
  platform::SpeedButton* SpeedButton1;  // Next >> (Alt+Right)
  platform::PushButton* Button3;  // follow toggle: "<-" while not following, "#" while following
  platform::Timer* Timer1;        // follower: copies the latest slot number into the entry
  static constexpr int kFollowerTickMs = 1;  // Timer1: as often as the platform delivers
  // How long the typing in the entry must rest before the slot is said to a reader: longer
  // than the gap between the keys of a number typed at once, short enough to follow the typing.
  static constexpr int kTypingPauseMs = 600;

  // The number in the entry field (Edit1); throws the conversion error when it is none.
  std::int32_t EntryNumber() const;
  // Shows a slot's method and seconds, the latest slot's number, then the slot's value: in
  // that order, so a change handler of one field sees the fields before it already new.
  void ShowSlot(const engine::HistorySlot& slot, std::int32_t latestSlot);

  // Shows the viewer, or raises it, with its frame's top-left at the main window's
  // bottom-left (mainFrame is the main window's outer geometry).
  void ShowBelow(QRect mainFrame);

  // Stands to the left of the main window, whose outer left is mainLeft.
  void FormCreate(int mainLeft);
  void Edit1Change();
  void SpeedButton1Click();
  void SpeedButton2Click();
  void Button3Click();
  void Timer1Timer();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  engine::GeneratorState& state_;
  std::string_view decimalSeparator_;
  // The user typed into the entry: the typing pause starts again.
  void slotTyped();
  // The typing has paused: the slot typed is said as a step is.
  void typingPaused();

  // Next, Back or the typing moved the entry; the next showing of a slot says where it went.
  bool stepToAnnounce_ = false;
  platform::Timer* typingPause_;  // runs from the user's last key in the entry until it is said
};

extern TForm3* Form3;
