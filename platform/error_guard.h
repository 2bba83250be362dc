#pragma once
// ErrorGuard runs every event handler of the program: button presses, field changes, timer
// events and mouse moves. An exception escaping a handler is caught here and shown in the
// modal error box; it never crosses Qt's event loop. It does not log or retry anything.

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <set>

namespace platform {

class ErrorGuard {
 public:
  // title: the application's title, the caption of every error box.
  explicit ErrorGuard(QString title);

  // Runs handler. Whatever it throws is shown, unless an error box is already open.
  void run(const std::function<void()>& handler);

  // The same for a periodic source (a timer): once that source has shown an error it shows
  // nothing more until it has once run without throwing, so a handler that fails every tick
  // costs the user one box.
  void runPeriodic(const void* source, const std::function<void()>& handler);

  // Connects a Qt signal to a handler that runs through run().
  template <typename Sender, typename Signal, typename Handler>
  QMetaObject::Connection connect(Sender* sender, Signal signal, QObject* context,
                                  Handler handler) {
    return QObject::connect(sender, signal, context,
                            [this, handler](auto&&... args) { run([&] { handler(args...); }); });
  }

  const QString& title() const { return title_; }
  bool boxOpen() const { return boxOpen_; }
  // How many boxes have been shown so far.
  qsizetype shownCount() const { return shownCount_; }
  // The messages of the boxes shown since the first `since` ones, full stop included, oldest
  // first (tests read them). Only the latest kKeptMessages are kept, so a long session that
  // keeps failing does not grow.
  QStringList shownMessages(qsizetype since = 0) const;
  static constexpr qsizetype kKeptMessages = 100;

  // The message as the box shows it: a full stop is appended when the last character's code
  // is above that of the full stop.
  static QString withFullStop(const QString& message);

  // Shows the modal error box (message, title as caption, error icon, one OK button).
  // Returns at once without showing if a box is already open.
  void showError(const QString& message);

  // A periodic source that goes away (a destroyed timer) forgets its failing state, so a
  // new source at the same address starts clean.
  void forget(const void* source);

 private:
  QString title_;
  bool boxOpen_ = false;
  QStringList shown_;  // the latest messages; the first of them is box number shownCount_ - size
  qsizetype shownCount_ = 0;
  std::set<const void*> failingSources_;
};

}  // namespace platform
