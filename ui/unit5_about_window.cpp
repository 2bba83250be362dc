#include "ui/unit5_about_window.h"

#include "platform/desktop/png.h"
#include "platform/desktop/style.h"
#include "platform/reader/accessibility.h"
#include "platform/widgets/wiring.h"
#include "ui/qt_layout.h"
#include "ui/utf8.h"

TForm5* Form5 = nullptr;

namespace {
namespace layout = ui::layout::about;
using ui::QtPoint;
using ui::QtRect;
}  // namespace

TForm5::TForm5(platform::ErrorGuard& guard)
    : platform::Form(platform::Frame::ToolWindow, ui::ToQString(ui::layout::title::kAbout),
                     ui::QtSize(layout::kClientSize), QtPoint(layout::kPlace),
                     platform::FormRole::Secondary) {
  using platform::AutoSize;
  using platform::Bevel;
  using platform::BevelShape;
  using platform::FixedSize;
  using platform::FontSpec;
  using platform::Label;
  setObjectName(QStringLiteral("Form5"));

  Bevel3 = new Bevel(this, "Bevel3", QtRect(layout::kPictureFrame), BevelShape::Lowered);
  Image1 = new platform::Picture(this, "Image1", QtRect(layout::kPicture),
                                 platform::ReadPng(QStringLiteral(":/zerniks.png")));
  const platform::Look title{.font = FontSpec{.pixelSize = 19, .bold = true}};
  const platform::Look credit{.font = FontSpec{.pixelSize = 13, .bold = true}};
  Label3 = new Label(this, "Label3", AutoSize{.topLeft = QtPoint(layout::kName)},
                     QStringLiteral("Зерникс"), title);
  Label4 = new Label(this, "Label4", FixedSize{.geometry = QtRect(layout::kVersion)},
                     QStringLiteral("Версия  2.0 B"), title);
  Bevel2 = new Bevel(this, "Bevel2", QtRect(layout::kUpperLine), BevelShape::Line);
  Label1 = new Label(this, "Label1", AutoSize{.topLeft = QtPoint(layout::kAuthor)},
                     QStringLiteral("Автор: команда Зерникса"), credit);
  Label2 = new Label(this, "Label2", AutoSize{.topLeft = QtPoint(layout::kMade)},
                     QStringLiteral("Сделано: для Linux, 2026"), credit);
  Bevel1 = new Bevel(this, "Bevel1", QtRect(layout::kLowerLine), BevelShape::Line);
  SpeedButton1 = new platform::SpeedButton(this, "SpeedButton1", QtRect(layout::kOk), "OK");
  Bevel3->lower();
  platform::SetWindowRole(this, platform::WindowRole::Dialog);
  Image1->setAccessibleName(Label3->text());
  // Orca reads a dialog's labels of three words or more only (shorter ones it takes for a
  // control's caption), so the program's name is heard with the version line that follows it.
  Label4->setAccessibleName(Label3->text() + u' ' + Label4->text());
  // Nothing here takes the focus; the name and version hold it, so a reader can name the
  // window and read it.
  platform::HoldFocusInWindow(Label4);
  // The window holds no field, so Enter may press OK as Esc does. Keypad Enter reaches it only
  // when a screen reader leaves it (Orca's desktop layout keeps it for Where Am I).
  platform::Wiring(guard, this)
      .onClick(SpeedButton1, &TForm5::SpeedButton1Click,
               {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter});
  platform::SetDefaultButton(SpeedButton1);
}

void TForm5::SpeedButton1Click() {
  hide();
}
