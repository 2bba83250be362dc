#include "platform/error_box.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <algorithm>

namespace platform {

namespace {

// The width a line of the message may take before it wraps, as Qt's own boxes wrap.
constexpr int kWrapWidth = 500;

// Qt's message box label wraps only between words and cuts off the rest; this view stands in
// its place and wraps anywhere.
class MessageView : public QTextBrowser {
 public:
  explicit MessageView(const QString& message) {
    setObjectName(QStringLiteral("ErrorBoxMessage"));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);  // Enter and Esc stay with the box's OK button
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    viewport()->setAutoFillBackground(false);
    document()->setDocumentMargin(0);
    setPlainText(message);
  }

  QSize sizeHint() const override {
    QTextDocument measure;
    measure.setDefaultFont(font());
    measure.setDocumentMargin(0);
    measure.setDefaultTextOption(document()->defaultTextOption());
    measure.setPlainText(toPlainText());
    const int width = std::min(static_cast<int>(measure.idealWidth()) + 2, kWrapWidth);
    measure.setTextWidth(width);
    const int height = static_cast<int>(measure.size().height()) + 2;
    const int tallest = screen()->availableGeometry().height() / 2;
    if (height <= tallest) return {width, height};
    return {width + verticalScrollBar()->sizeHint().width(), tallest};
  }
  QSize minimumSizeHint() const override { return sizeHint(); }
};

}  // namespace

void ShowErrorBox(const QString& caption, const QString& message) {
  QMessageBox box(QMessageBox::Critical, caption, message, QMessageBox::Ok);
  box.setObjectName(QStringLiteral("ErrorBox"));
  // A reader speaks an alert's labels, or else its description: the message view is no label.
  box.setAccessibleDescription(message);
  // The box's own label keeps the text (text(), copying, the accessible name) but is not shown.
  if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
    // The layout hands back the label's old item, which is ours to delete.
    delete box.layout()->replaceWidget(label, new MessageView(message));
    label->hide();
  }
  QPointer<QWidget> before = QApplication::activeWindow();
  box.exec();
  // Under metacity the focus goes to nobody when the box closes while the warning strip,
  // which takes no focus, stands above everything: the keyboard would reach no window.
  if (before && before->isVisible() && !before->isActiveWindow()) before->activateWindow();
}

}  // namespace platform
