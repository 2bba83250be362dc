#include "platform/error_guard.h"

#include <QMessageBox>
#include <algorithm>
#include <exception>
#include <optional>

namespace platform {

namespace {

// What the box says when a handler throws something that is not a std::exception.
const char* const kUnknownError = "Unknown error";

// Runs handler and returns the message of whatever it threw, or nothing.
std::optional<QString> failureOf(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    return QString::fromUtf8(error.what());
  } catch (...) {
    return QString::fromUtf8(kUnknownError);
  }
  return std::nullopt;
}

}  // namespace

ErrorGuard::ErrorGuard(QString title) : title_(std::move(title)) {}

void ErrorGuard::run(const std::function<void()>& handler) {
  if (const auto message = failureOf(handler)) showError(*message);
}

void ErrorGuard::runPeriodic(const void* source, const std::function<void()>& handler) {
  const auto message = failureOf(handler);
  if (!message) {
    failingSources_.erase(source);
    return;
  }
  // A source already failing stays quiet until it once succeeds; one that fails while
  // another box is open counts as having failed, so it will not pop up a box later.
  if (failingSources_.insert(source).second) showError(*message);
}

void ErrorGuard::forget(const void* source) {
  failingSources_.erase(source);
}

QString ErrorGuard::withFullStop(const QString& message) {
  if (!message.isEmpty() && message.back().unicode() > u'.') return message + u'.';
  return message;
}

void ErrorGuard::showError(const QString& message) {
  if (boxOpen_) return;
  const QString text = withFullStop(message);
  shown_.append(text);
  ++shownCount_;
  if (shown_.size() > kKeptMessages) shown_.removeFirst();
  boxOpen_ = true;
  QMessageBox box(QMessageBox::Critical, title_, text, QMessageBox::Ok);
  box.setObjectName(QStringLiteral("ErrorBox"));
  box.exec();
  boxOpen_ = false;
}

QStringList ErrorGuard::shownMessages(qsizetype since) const {
  const qsizetype firstKept = shownCount_ - shown_.size();
  return shown_.mid(std::max<qsizetype>(since - firstKept, 0));
}

}  // namespace platform
