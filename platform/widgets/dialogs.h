#pragma once
// The modal single-line input dialog. Timers keep firing while it is open.

#include <QString>
#include <QWidget>

namespace platform {

// OK returns the edited text; Cancel or closing the dialog returns defaultText.
QString AskText(QWidget* parent, const QString& caption, const QString& prompt,
                const QString& defaultText);

}  // namespace platform
