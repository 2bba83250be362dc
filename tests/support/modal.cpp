/*
 * Finds the open modal or pop-up widget by polling from zero-delay timers, which keep firing
 * inside a dialog's nested event loop while the call that opened it is still blocked. The finder,
 * the answer and the flags sit in one State shared by the pending timer and the caller's handle.
 * The dialog helpers arm the answer first, then run the opening call, then cancel whatever is
 * still pending.
 */
#include "modal.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QInputDialog>
#include <QPushButton>
#include <QTimer>

#include "platform/guard/error_box.h"

namespace support {

// The timer's lambda holds its own reference, so dropping the ModalAnswer handle does not stop the
// search; only cancel() does.
struct ModalAnswer::State {
  std::function<QWidget*()> find;
  std::function<void(QWidget*)> answer;
  bool answered = false;
  bool cancelled = false;
  // Counts lookups, not milliseconds: the 50th miss brings it to 0 and no further timer is armed.
  int passesLeft = 50;
};

namespace {

void lookForModal(const std::shared_ptr<ModalAnswer::State>& state) {
  QTimer::singleShot(0, qApp, [state] {
    if (state->cancelled || state->answered) return;
    if (QWidget* modal = state->find()) {
      // Set before the answer runs, so answered() is already true inside it.
      state->answered = true;
      state->answer(modal);
    } else if (--state->passesLeft > 0) {
      lookForModal(state);
    }
  });
}

ModalSeen answerDuring(const std::function<void()>& opening,
                       const std::function<void(QWidget*, ModalSeen&)>& answer) {
  ModalSeen seen;
  ModalAnswer pending = AnswerModal([&seen, &answer](QWidget* modal) {
    seen.shown = true;
    seen.caption = modal->windowTitle();
    answer(modal, seen);
  });
  opening();
  // The armed lambda refers to the locals seen and answer, so a timer left pending must do nothing
  // once this function returns.
  pending.cancel();
  return seen;
}

// Closes a modal widget of a kind the test did not expect, so the test fails instead of
// hanging in the dialog's loop.
void reject(QWidget* modal, const char* expected) {
  ADD_FAILURE() << "expected " << expected << ", got " << modal->metaObject()->className();
  modal->close();
}

}  // namespace

bool ModalAnswer::answered() const {
  return state_->answered;
}
void ModalAnswer::cancel() {
  state_->cancelled = true;
}

ModalAnswer AnswerModal(std::function<void(QWidget* modal)> answer) {
  auto state = std::make_shared<ModalAnswer::State>();
  state->find = &QApplication::activeModalWidget;
  state->answer = std::move(answer);
  lookForModal(state);
  return ModalAnswer(state);
}

ModalAnswer AnswerPopup(std::function<void(QWidget* popup)> answer) {
  auto state = std::make_shared<ModalAnswer::State>();
  state->find = &QApplication::activePopupWidget;
  state->answer = std::move(answer);
  lookForModal(state);
  return ModalAnswer(state);
}

ModalSeen AcceptErrorBox(const std::function<void()>& opening) {
  return answerDuring(opening, [](QWidget* modal, ModalSeen& seen) {
    auto* box = qobject_cast<platform::ErrorBox*>(modal);
    // On a wrong type, shown and caption are already filled in, but text stays empty.
    if (!box) return reject(modal, "an error box");
    seen.text = box->message();
    box->okButton()->click();
  });
}

ModalSeen AcceptInputDialog(const QString& text, const std::function<void()>& opening) {
  return answerDuring(opening, [text](QWidget* modal, ModalSeen& seen) {
    auto* dialog = qobject_cast<QInputDialog*>(modal);
    if (!dialog) return reject(modal, "an input dialog");
    seen.text = dialog->labelText();
    dialog->setTextValue(text);
    dialog->accept();
  });
}

ModalSeen CancelInputDialog(const std::function<void()>& opening) {
  return answerDuring(opening, [](QWidget* modal, ModalSeen& seen) {
    auto* dialog = qobject_cast<QInputDialog*>(modal);
    if (!dialog) return reject(modal, "an input dialog");
    seen.text = dialog->labelText();
    dialog->reject();
  });
}

}  // namespace support
