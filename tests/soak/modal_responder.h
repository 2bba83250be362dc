#pragma once
// ModalResponder answers every modal dialog that comes up while it exists, from a zero-delay
// timer that runs inside the dialog's own loop. While it hands one dialog to its answer, a
// fresh responder watches for a dialog opening on top of it, so nesting never hangs. It
// decides nothing itself: the answer says what to press.

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace soak {

class ModalResponder {
 public:
  using Answer = std::function<void(QWidget* modal)>;

  // Answers every modal widget but `underneath`, the one an outer responder is handling.
  explicit ModalResponder(Answer answer, QWidget* underneath = nullptr);
  ModalResponder(const ModalResponder&) = delete;
  ModalResponder& operator=(const ModalResponder&) = delete;

 private:
  void look();

  Answer answer_;
  QPointer<QWidget> underneath_;
  QPointer<QWidget> answering_;
  QTimer timer_;
};

}  // namespace soak
