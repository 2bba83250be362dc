#pragma once
// Answers the modal dialogs that the code under test opens (error boxes, input dialogs)
// from a zero-delay timer that runs inside the dialog's own event loop. It does not open,
// find or wait for ordinary windows.

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

namespace support {

// A pending answer armed by AnswerModal.
class ModalAnswer {
 public:
  struct State;
  explicit ModalAnswer(std::shared_ptr<State> state) : state_(std::move(state)) {}
  // Whether a modal widget came up and the answer ran on it.
  bool answered() const;
  // Stops looking for a modal widget; an answer that already ran stays done.
  void cancel();

 private:
  std::shared_ptr<State> state_;
};

// Arms a zero-delay single-shot timer that takes QApplication::activeModalWidget() and runs
// answer on it; while no modal widget is there it looks again on the next few loop passes.
// Arm it before the call that opens the dialog. The answer must close the dialog.
ModalAnswer AnswerModal(std::function<void(QWidget* modal)> answer);

// The same for a pop-up (a context menu), which is not modal: QApplication::activePopupWidget().
ModalAnswer AnswerPopup(std::function<void(QWidget* popup)> answer);

// What a modal dialog showed when it was answered.
struct ModalSeen {
  bool shown = false;
  QString caption;  // window title
  QString text;     // a message box's text, an input dialog's prompt
};

// Runs opening with an answer armed for a message box that records it and presses OK.
// shown stays false when opening opened no modal widget.
ModalSeen AcceptErrorBox(const std::function<void()>& opening);

// Runs opening with an answer armed for an input dialog: it types text in place of the
// field's contents and presses OK.
ModalSeen AcceptInputDialog(const QString& text, const std::function<void()>& opening);

// Runs opening with an answer armed for an input dialog that presses Cancel.
ModalSeen CancelInputDialog(const std::function<void()>& opening);

}  // namespace support
