/*
 * Builds a small window of fixed layout in the constructor: a framed picture, a name, a version
 * and two credits between separator lines. After that the OK click is the one event connected
 * here, and it hides the window. Labels placed by a point take their size from their text, while
 * the one placed by a rectangle has its size given.
 */
#include "ui/unit5.h"

#include "platform/connect_click.h"
#include "platform/png.h"
#include "platform/style.h"

TForm5* Form5 = nullptr;

TForm5::TForm5(platform::ErrorGuard& guard)
    : platform::Form(platform::Frame::ToolWindow, QStringLiteral("О Програмке моей скажу..."),
                     QSize(231, 165), QPoint(602, 401), false) {
  using platform::Bevel;
  using platform::BevelShape;
  using platform::Label;
  using platform::PalatinoFont;
  setObjectName(QStringLiteral("Form5"));
  setFont(PalatinoFont({11}));

  Bevel3 = new Bevel(this, "Bevel3", {8, 8, 49, 49}, BevelShape::Lowered);
  Image1 = new platform::Picture(this, "Image1", {16, 16, 33, 33},
                                 platform::ReadPng(QStringLiteral(":/zerniks.png")));
  // Texts of auto-size labels are written after their fonts, so each is measured once.
  Label3 = new Label(this, "Label3", QPoint(64, 8), QString());
  Label3->setFont(PalatinoFont({19, true}));
  Label3->setText(QStringLiteral("Зерникс"));
  Label4 = new Label(this, "Label4", QRect(64, 40, 153, 25), QStringLiteral("Версия  2.0 B"));
  Label4->setFont(PalatinoFont({19, true}));
  Bevel2 = new Bevel(this, "Bevel2", {6, 73, 217, 2}, BevelShape::Line);
  Label1 = new Label(this, "Label1", QPoint(8, 80), QString());
  Label1->setFont(PalatinoFont({13, true}));
  Label1->setText(QStringLiteral("Автор: команда Зерникса"));
  Label2 = new Label(this, "Label2", QPoint(8, 96), QString());
  Label2->setFont(PalatinoFont({13, true}));
  Label2->setText(QStringLiteral("Сделано: для Linux, 2026"));
  Bevel1 = new Bevel(this, "Bevel1", {8, 120, 217, 2}, BevelShape::Line);
  SpeedButton1 = new platform::SpeedButton(this, "SpeedButton1", {8, 128, 217, 33}, "OK");
  // Puts the bevel at the bottom of the sibling stack. The picture lies inside its area, 8 pixels
  // in from each side, and must be drawn above it.
  Bevel3->lower();
  platform::ConnectClick(guard, SpeedButton1, this, &TForm5::SpeedButton1Click);
}

void TForm5::SpeedButton1Click() {
  // Hiding does not destroy the widgets, so the window can be shown again without being rebuilt.
  hide();
}
