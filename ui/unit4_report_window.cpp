#include "ui/unit4_report_window.h"

#include "platform/desktop/style.h"
#include "platform/reader/accessibility.h"
#include "platform/widgets/wiring.h"
#include "ui/qt_layout.h"
#include "ui/utf8.h"

TForm4* Form4 = nullptr;

namespace {
namespace layout = ui::layout::report;
}  // namespace

TForm4::TForm4(platform::ErrorGuard& guard)
    : platform::Form(platform::Frame::ToolWindow, ui::ToQString(ui::layout::title::kReport),
                     ui::QtSize(layout::kClientSize), ui::QtPoint(layout::kPlace),
                     platform::FormRole::Secondary) {
  setObjectName(QStringLiteral("Form4"));
  platform::SetWindowRole(this, platform::WindowRole::Dialog);
  Label1 = new platform::Label(
      this, "Label1", platform::FixedSize{.geometry = ui::QtRect(layout::kText)}, QString(),
      {.font = platform::FontSpec{.pixelSize = 15, .bold = true}});
  SpeedButton1 = new platform::SpeedButton(this, "SpeedButton1", ui::QtRect(layout::kOk), "OK");
  // Nothing here takes the focus; the report text holds it, so a reader can name the window
  // and read the report.
  platform::HoldFocusInWindow(Label1);
  // The window holds no field, so Enter may press OK as Esc does. Keypad Enter reaches it only
  // when a screen reader leaves it (Orca's desktop layout keeps it for Where Am I).
  platform::Wiring(guard, this)
      .onClick(SpeedButton1, &TForm4::SpeedButton1Click,
               {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter});
  platform::SetDefaultButton(SpeedButton1);
}

void TForm4::ShowReport(const QString& text) {
  Label1->setText(text);
  showOrRaise();
}

void TForm4::SpeedButton1Click() {
  hide();
}
