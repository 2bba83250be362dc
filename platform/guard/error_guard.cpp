#include "platform/guard/error_guard.h"

#include <exception>

#include "platform/guard/error_box.h"

namespace platform {

QString CurrentExceptionMessage() {
  try {
    throw;
  } catch (const std::exception& error) {
    return QString::fromUtf8(error.what());
  } catch (...) {
    return QStringLiteral("Unknown error");
  }
}

ErrorGuard::ErrorGuard(QString title) : title_(std::move(title)) {}

void ErrorGuard::run(const std::function<void()>& handler) {
  emit handling();
  try {
    handler();
  } catch (...) {
    showError(CurrentExceptionMessage());
  }
  emit handling();
}

void ErrorGuard::runPeriodic(bool& failing, const std::function<void()>& handler) {
  try {
    handler();
    failing = false;
  } catch (...) {
    // A source already failing stays quiet until it once succeeds; one that fails while
    // another box is open counts as having failed, so it will not pop up a box later.
    if (failing) return;
    failing = true;
    showError(CurrentExceptionMessage());
  }
}

QString ErrorGuard::withFullStop(const QString& message) {
  if (!message.isEmpty() && message.back().unicode() > u'.') return message + u'.';
  return message;
}

void ErrorGuard::showError(const QString& message) {
  if (boxOpen_) return;
  const QString text = withFullStop(message);
  boxOpen_ = true;
  emit shown(text);
  ShowErrorBox(title_, text);
  boxOpen_ = false;
}

}  // namespace platform
