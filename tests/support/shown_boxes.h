#pragma once
// Records the text of every error box a guard shows while the recorder exists.

#include <QObject>
#include <QStringList>

#include "platform/guard/error_guard.h"

namespace support {

class ShownBoxes {
 public:
  explicit ShownBoxes(platform::ErrorGuard& guard) {
    QObject::connect(&guard, &platform::ErrorGuard::shown, &context_,
                     [this](const QString& text) { texts_.append(text); });
  }
  ShownBoxes(const ShownBoxes&) = delete;
  ShownBoxes& operator=(const ShownBoxes&) = delete;

  const QStringList& texts() const { return texts_; }
  qsizetype count() const { return texts_.size(); }
  // Lets go of the texts seen so far: a test of memory would count them as the program's.
  void forget() { texts_ = {}; }

 private:
  QStringList texts_;
  QObject context_;  // disconnects when the recorder goes
};

}  // namespace support
