#include "ui/windows.h"

#include <initializer_list>

#include "ui/unit1_main_window.h"
#include "ui/unit2_warning_popup.h"
#include "ui/unit3_history_viewer.h"
#include "ui/unit4_report_window.h"
#include "ui/unit5_about_window.h"
#include "ui/unit6_tasks_window.h"

namespace ui {

namespace {

template <typename Window, typename... Args>
void Create(std::unique_ptr<Window>& owner, Window*& global, Args&&... args) {
  owner = std::make_unique<Window>(std::forward<Args>(args)...);
  global = owner.get();
}

template <typename Window>
void Destroy(std::unique_ptr<Window>& owner, Window*& global) {
  global = nullptr;
  owner.reset();
}

}  // namespace

Windows::Windows(platform::TimerService& timers, platform::ErrorGuard& guard,
                 engine::GeneratorState& state, engine::DrawSource& source,
                 std::string decimalSeparator)
    : decimalSeparator_(std::move(decimalSeparator)), blinkOnlyInSight_(std::in_place) {
  try {
    Create(form1_, Form1, timers, guard, state, source, decimalSeparator_);
    Create(form2_, Form2, timers);
    Create(form3_, Form3, timers, guard, state, decimalSeparator_, form1_->left());
    Create(form4_, Form4, guard);
    Create(form5_, Form5, guard);
    Create(form6_, Form6, guard);
    // The strip never takes the keyboard; every other window takes the main window's keys for
    // Exit and for bringing up a window.
    for (QWidget* window :
         std::initializer_list<QWidget*>{form3_.get(), form4_.get(), form5_.get(), form6_.get()})
      form1_->ShareKeysWith(window);
  } catch (...) {
    release();
    throw;
  }
}

Windows::~Windows() {
  release();
}

void Windows::release() {
  blinkOnlyInSight_.reset();
  Destroy(form6_, Form6);
  Destroy(form5_, Form5);
  Destroy(form4_, Form4);
  Destroy(form3_, Form3);
  Destroy(form2_, Form2);
  Destroy(form1_, Form1);
}

}  // namespace ui
