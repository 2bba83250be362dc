#pragma once
// The controls of the program's windows, each a styled standard Qt widget with the few
// behaviours the windows rely on and Qt does not give as it stands (the combo box has its
// own file, platform/widgets/combo_box.h):
// - writing the text a control already holds does nothing (no repaint, no change signal);
// - an enabled control keeps pointer moves to itself; a disabled label, frame or speed
//   button lets them through to its form, as the bare client area does;
// - every control's objectName is its given name (Label2, Edit1, ...), so tests and the
//   accessibility tree find it;
// - a control made with a look takes it before its text, so the text is measured once.

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>

#include "platform/desktop/style.h"
#include "platform/time/short_timer_inputs.h"
#include "platform/widgets/control_setup.h"

namespace platform {

// Controls belong to their form directly, never to a Bevel: a frame lies under the controls
// (it lowers itself at creation) and keeps the pointer moves that reach it.

// An auto-size label grows and shrinks with its text from its top-left corner.
struct AutoSize {
  QPoint topLeft;
};
// A fixed-size label breaks lines only at line feeds and cuts off what does not fit.
struct FixedSize {
  QRect geometry;
};

// An auto-size label of a secondary form measures its text as the form shows, and at every
// change of its text or font while it is shown: the secondary forms are made hidden at
// start-up, and measuring their texts would load a font of each size they use before the main
// window could show. Until its form first shows, its size is Qt's default.
class Label : public PassesMovesWhileDisabled<QLabel> {
  Q_OBJECT
 public:
  Label(QWidget* parent, const QString& name, AutoSize place, const QString& text,
        const Look& look = {});
  Label(QWidget* parent, const QString& name, FixedSize place, const QString& text,
        const Look& look = {});
  void setText(const QString& text);

 protected:
  bool event(QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void fitText();

  bool autoSize_;
  bool fitPending_ = false;  // to be measured as it shows
};

enum class BevelShape { Raised, Lowered, Line };

class Bevel : public PassesMovesWhileDisabled<QFrame> {
  Q_OBJECT
 public:
  Bevel(QWidget* parent, const QString& name, QRect geometry, BevelShape shape);
};

// Takes no keyboard focus.
class SpeedButton : public PassesMovesWhileDisabled<QToolButton> {
  Q_OBJECT
 public:
  SpeedButton(QWidget* parent, const QString& name, QRect geometry, const QString& caption,
              const Look& look = {});

 protected:
  bool event(QEvent* event) override;
};

class PushButton : public QPushButton {
  Q_OBJECT
 public:
  PushButton(QWidget* parent, const QString& name, QRect geometry, const QString& caption,
             const Look& look = {});
};

class Edit : public QLineEdit {
  Q_OBJECT
 public:
  Edit(QWidget* parent, const QString& name, QRect geometry, const QString& text = {},
       const Look& look = {}, ReadBy readBy = ReadBy::Handlers);
  void setText(const QString& text);

 signals:
  // Every change of the text, program writes included.
  void changed();
  // Only changes the user made: typing, deleting, pasting, undoing, or setting the text
  // through the accessibility bus.
  void edited();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  ReadBy readBy_;
  bool programWrite_ = false;
};

// Shows a picture scaled into its rectangle with its proportions kept.
class Picture : public QLabel {
  Q_OBJECT
 public:
  Picture(QWidget* parent, const QString& name, QRect geometry, const QPixmap& pixmap);
};

}  // namespace platform
