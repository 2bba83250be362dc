#pragma once
// The modal error box: the message, the caption, an error icon and one OK button, laid out as
// Qt's message boxes are. The message wraps to the box's width (inside a word too, since a
// message may quote a long text with no blank in it) and scrolls once it passes half the
// screen's height; a very long one is shown by its beginning and its end, with the number of
// characters left out between them, so the box comes up at once whatever the length. It decides
// nothing about when a box is shown; ErrorGuard does.

#include <QDialog>
#include <QString>

class QPushButton;

namespace platform {

class ErrorBox : public QDialog {
  Q_OBJECT
 public:
  ErrorBox(const QString& caption, const QString& message);

  // The whole message, as given.
  const QString& message() const { return message_; }
  QPushButton* okButton() const { return ok_; }

  // What the box shows of a message: all of it, or for a very long one its first and last
  // characters around a note of how many lie between.
  static QString shownText(const QString& message);
  // The longest message shown whole, in characters.
  static constexpr qsizetype kLongestShownWhole = 1000;

 private:
  QString message_;
  QPushButton* ok_;
};

// Shows the box and returns once the user has closed it.
void ShowErrorBox(const QString& caption, const QString& message);

}  // namespace platform
