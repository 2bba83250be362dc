#include "platform/widgets/dialogs.h"

#include <QInputDialog>

#include "platform/desktop/legacy_title.h"

namespace platform {

QString AskText(QWidget* parent, const QString& caption, const QString& prompt,
                const QString& defaultText) {
  QInputDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("InputDialog"));
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setWindowTitle(caption);
  x11::KeepLegacyTitleReadable(dialog);
  dialog.setLabelText(prompt);
  dialog.setTextValue(defaultText);
  return dialog.exec() == QDialog::Accepted ? dialog.textValue() : defaultText;
}

}  // namespace platform
