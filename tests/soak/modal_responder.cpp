#include "modal_responder.h"

#include <QApplication>

namespace soak {

ModalResponder::ModalResponder(Answer answer, QWidget* underneath)
    : answer_(std::move(answer)), underneath_(underneath) {
  timer_.setInterval(0);
  QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
  timer_.start();
}

void ModalResponder::look() {
  QWidget* const modal = QApplication::activeModalWidget();
  if (!modal || modal == underneath_ || modal == answering_) return;
  answering_ = modal;
  // Qt never re-enters a timer's own handler, so a dialog opened while this one is being
  // answered needs a timer of its own.
  const ModalResponder above(answer_, modal);
  answer_(modal);
  answering_ = nullptr;
}

}  // namespace soak
