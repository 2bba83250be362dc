#pragma once
// How the program's windows and controls present themselves on the accessibility bus. Qt's
// own accessible interfaces stay underneath; this layer adds what a screen reader needs and
// Qt does not give as it stands:
// - a top-level form reports a window, a dialog or an alert (Qt says "filler"), a bevel a
//   panel or a separator (Qt says "frame", which readers take for a window);
// - a field, list or counter is named by the label beside it, with the labelled-by relation;
// - a label or button offers what it shows as text, so one named otherwise still reads;
// - a control beyond its window's edge (the settings panel while shut) is not showing;
// - a press arriving through the bus only queues the click and returns, so a modal dialog
//   that the click opens does not hold the screen reader's call until it closes;
// - a text set, inserted or deleted through the bus reaches a field only where the keyboard
//   could type (enabled, not read-only, its window shown), and only after the call has
//   returned, as a paste over that range: the field's limits, the combo box's typing rules and
//   the error guard see it as they see typing;
// - a field's text reads whole, a label's characters have their places (for flat review),
//   and the selection a field gains or loses with the focus is not news of its own;
// - a notification window is announced once it shows what it was asked to show, and any
//   window can announce a text through an unseen status line;
// - a control that comes into sight or goes out of it says so, and a window without a control
//   that takes the focus holds it itself, so that a reader can name it;
// - a reader hears nothing of the controls of a hidden window, and so reads them as they are
//   when it shows;
// - the button Enter presses tells that it is the window's default;
// - a text the program writes into a field in answer to the user is announced.
// It changes nothing that the eye, the mouse or the keyboard meet. It knows no control or
// window class of platform/: each tells it what it needs through the functions below.

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <functional>

namespace platform {

// Puts the layer in front of Qt's interfaces; Application does it once at start-up.
void InstallAccessibility();

// `label` names `control` and is its label for the bus. One label may name several
// controls (a row of the tasks window names its field and its list).
void LabelControl(QLabel* label, QWidget* control);

enum class WindowRole {
  Window,  // an ordinary window
  Dialog,  // a small window that says something and is closed with OK
  // A strip that warns and goes away by itself: announced when it shows and when its text
  // changes while it shows, never taking the focus.
  Notification,
  Alert,  // a box that tells of an error and waits for OK, as Qt's message boxes are
};
// A window given a role is one of the program's: this layer stands in front of Qt's
// interfaces for it and everything in it. Forms give theirs as they are made.
void SetWindowRole(QWidget* window, WindowRole role);
WindowRole WindowRoleOf(const QWidget* window);

// What a frame is to a reader: a panel that groups the controls on it, or a separator line.
enum class ControlRole { Panel, Separator };
void SetControlRole(QWidget* control, ControlRole role);

// A reader's edits of `field` run inside `asTyped`, which applies the rules its control types
// by (the combo box's completion and typed limit) around the edit it is handed.
using TypedEdit = std::function<void(const std::function<void()>& edit)>;
void SetTypingRules(QLineEdit* field, TypedEdit asTyped);

// Runs `prepare` once, when a reader first asks for the control, or when a reader comes for one
// that Qt asked for before (Qt asks for every control as it is made, with or without a reader):
// work a reader needs that would cost every start-up (a combo box making its list to follow a
// reader's choice in it).
void WhenFirstRead(QWidget* control, std::function<void()> prepare);

// For the forms and labels: a notification is announced when it shows and when its text changes
// while shown; a named label's new text is an edit of its text, not a new name; controls that came
// into sight or went out of it (the window changed size, or cut them off at its edge) say so.
void NotifyWindowShown(QWidget* window);
void NotifyLabelChanged(QLabel* label, const QString& oldText);
void NotifySightChanged(QWidget* window);

// Has a screen reader speak `text` now, as a window's status line would, without showing
// anything or moving the focus. Nothing when no reader listens.
void Announce(QWidget* window, const QString& text);

// The program has written a new text into `control`, a field or the label that names one, in
// answer to the user: a reader does not speak such a change by itself. It is announced once the
// handler that wrote it has ended, together with the others that handler wrote in the same
// window: a field by its name and text (its text alone where it has the focus), a label by its
// text unless a field it names is announced. Not for a text that changes by itself.
void AnnounceWritten(QWidget* control);

// A button that switches something on and off tells a reader which it is, although it does
// not look pressed: it reports itself checkable, checked while on, and says when that changes.
void SetToggleState(QAbstractButton* button, bool on);

// A button that opens and shuts a part of its window (a panel that slides into view) reports
// itself expandable, and expanded while that part is open.
enum class Expanded { Shut, Open };
void SetExpandState(QAbstractButton* button, Expanded state);

// The button that Enter presses in its window (the report's OK, About's OK) tells a reader it is
// the window's default button, as a dialog's default push button does, although it does not look
// like one: Orca's default-button command finds it.
void SetDefaultButton(QAbstractButton* button);

// In a window where no control takes the focus (the report, About), `control` holds it: a reader
// names the window that the focused object lies in (Orca looks among its parents, not at the
// object itself) and reads the object for Where Am I. Nothing of it shows: a label draws no
// focus frame, and Tab has nowhere else to go.
void HoldFocusInWindow(QWidget* control);

}  // namespace platform
