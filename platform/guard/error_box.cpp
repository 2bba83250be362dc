#include "platform/guard/error_box.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextBrowser>
#include <algorithm>
#include <optional>

#include "platform/desktop/legacy_title.h"
#include "platform/desktop/wayland_window.h"
#include "platform/reader/accessibility.h"

namespace platform {

namespace {

// The width a line of the message may take before it wraps, as Qt's own boxes wrap.
constexpr int kWrapWidth = 500;
// Of a message too long to show whole: about eight lines from its start and three from its end,
// which keep the quotation marks and the words around a quoted text.
constexpr qsizetype kShownHead = 600;
constexpr qsizetype kShownTail = 200;
// Between the icon and the text, as in Qt's message boxes.
constexpr int kIconIndent = 7;

QString FromCodePoints(const QList<uint>& ucs4, qsizetype from, qsizetype count) {
  return QString::fromUcs4(reinterpret_cast<const char32_t*>(ucs4.constData() + from), count);
}

// The message, read-only, wrapping anywhere that it must (a label wraps only between words and
// cuts off the rest), scrolling once it is taller than half the screen.
class MessageView : public QTextBrowser {
 public:
  MessageView(const QString& text, QWidget* parent) : QTextBrowser(parent) {
    setObjectName(QStringLiteral("ErrorBoxMessage"));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);  // Enter and Esc stay with the box's OK button
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    viewport()->setAutoFillBackground(false);
    document()->setDocumentMargin(0);
    setPlainText(text);
  }

  // Measured once: the layout asks many times, and each answer lays the text out twice.
  QSize sizeHint() const override {
    if (!size_) size_ = measured();
    return *size_;
  }
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void changeEvent(QEvent* event) override {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) size_.reset();
    QTextBrowser::changeEvent(event);
  }

 private:
  QSize measured() const {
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

  mutable std::optional<QSize> size_;
};

}  // namespace

ErrorBox::ErrorBox(const QString& caption, const QString& message)
    : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      message_(message) {
  setObjectName(QStringLiteral("ErrorBox"));
  setWindowTitle(caption);
  x11::KeepLegacyTitleReadable(*this);
  setModal(true);
  SetWindowRole(this, WindowRole::Alert);
  const QString shown = shownText(message);
  // A reader speaks an alert's labels, or else its description: the message view is no label.
  setAccessibleDescription(shown);

  auto* icon = new QLabel(this);
  icon->setObjectName(QStringLiteral("ErrorBoxIcon"));
  const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
  icon->setPixmap(style()
                      ->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this)
                      .pixmap(QSize(iconSize, iconSize), devicePixelRatio()));
  icon->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  buttons->setCenterButtons(style()->styleHint(QStyle::SH_MessageBox_CenterButtons, nullptr, this));
  ok_ = buttons->button(QDialogButtonBox::Ok);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

  // The icon beside the text's first lines, the button row beneath both.
  auto* grid = new QGridLayout(this);
  grid->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
  grid->addItem(new QSpacerItem(kIconIndent, 1, QSizePolicy::Fixed, QSizePolicy::Fixed), 0, 1, 2,
                1);
  grid->addWidget(new MessageView(shown, this), 0, 2);
  grid->addWidget(buttons, 2, 0, 1, grid->columnCount());
  grid->setSizeConstraint(QLayout::SetFixedSize);
  ok_->setDefault(true);
  ok_->setFocus();
}

QString ErrorBox::shownText(const QString& message) {
  const QList<uint> ucs4 = message.toUcs4();
  if (ucs4.size() <= kLongestShownWhole) return message;
  const qsizetype leftOut = ucs4.size() - kShownHead - kShownTail;
  return FromCodePoints(ucs4, 0, kShownHead) + QStringLiteral(" … [пропущено знаков: ") +
         QLocale(QLocale::Russian).toString(leftOut) + QStringLiteral("] … ") +
         FromCodePoints(ucs4, ucs4.size() - kShownTail, kShownTail);
}

void ShowErrorBox(const QString& caption, const QString& message) {
  ErrorBox box(caption, message);
  QPointer<QWidget> before = QApplication::activeWindow();
  box.exec();
  // Under metacity the focus goes to nobody when the box closes while the warning strip,
  // which takes no focus, stands above everything: the keyboard would reach no window.
  // A Wayland compositor hands the focus on by itself, and a window may not ask for another's.
  if (wayland::Active()) return;
  if (before && before->isVisible() && !before->isActiveWindow()) before->activateWindow();
}

}  // namespace platform
