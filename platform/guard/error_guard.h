#pragma once
// ErrorGuard runs every event handler of the program: button presses, field changes, timer
// events and mouse moves (windows connect them through Wiring, platform/widgets/wiring.h). An
// exception escaping a handler is caught here and shown in the modal error box; it never crosses
// Qt's event loop. It does not log or retry anything.

#include <QObject>
#include <QString>
#include <functional>

namespace platform {

// The message of the exception being handled, for the error box: what() of a
// std::exception, "Unknown error" for anything else. Call it only inside a catch block.
QString CurrentExceptionMessage();

class ErrorGuard : public QObject {
  Q_OBJECT
 public:
  // title: the application's title, the caption of every error box.
  explicit ErrorGuard(QString title);

  // Runs handler. Whatever it throws is shown, unless an error box is already open. Emits
  // handling() as it starts and again once it is done, thrown or not.
  void run(const std::function<void()>& handler);

  // The same for a periodic source (a timer) that keeps its own `failing` flag: once that
  // source has shown an error it shows nothing more until it has once run without throwing,
  // so a handler that fails every tick costs the user one box.
  void runPeriodic(bool& failing, const std::function<void()>& handler);

  const QString& title() const { return title_; }
  bool boxOpen() const { return boxOpen_; }

  // The message as the box shows it: a full stop is appended when the last character's code
  // is above that of the full stop.
  static QString withFullStop(const QString& message);

  // Shows the modal error box (message, title as caption, error icon, one OK button).
  // Returns at once without showing if a box is already open.
  void showError(const QString& message);

 signals:
  // A handler of an event runs through run(), or has just finished: the timer service runs
  // its short timers in the loop of any dialog the handler opens, and after it.
  void handling();
  // A box comes up with this text, full stop included; emitted just before it opens.
  void shown(const QString& text);

 private:
  QString title_;
  bool boxOpen_ = false;
};

}  // namespace platform
