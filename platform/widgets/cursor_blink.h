#pragma once
// A text cursor blinks only where it can be seen: while the field that has the keyboard focus
// is out of sight (the main window's speed field while the settings panel is shut), its cursor
// stands still, so its blink timer does not wake the program twice a second for nothing. The
// blink comes back as soon as the field comes into sight or the focus moves to one in sight.
// It does not change how long a blink lasts where one is seen.
//
// The flash time it sets is the application's, and each change of it reaches every field at
// once. A field with the focus gives the focus up only in QWidget's destructor, once its own
// parts are gone; a change of the flash time in answer would reach it half destroyed (Qt 6.8
// crashed at exit there, 6.4 came through by chance). So the watch ends before the windows
// do, and gives the flash time back while every field still stands.

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace platform {

class BlinkOnlyInSight final : public QObject {
 public:
  // Needs the application object; reads the flash time to give back.
  BlinkOnlyInSight();
  // Stops watching and gives the application back the flash time it found.
  ~BlinkOnlyInSight() override;
  BlinkOnlyInSight(const BlinkOnlyInSight&) = delete;
  BlinkOnlyInSight& operator=(const BlinkOnlyInSight&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void follow(QWidget* focus);
  void update();

  const int flashTime_;
  QPointer<QWidget> focus_;
  // The focus widget's window, whose width decides whether the field is seen.
  QPointer<QWidget> window_;
};

}  // namespace platform
