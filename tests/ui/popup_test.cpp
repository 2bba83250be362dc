#include <QWindow>
#include <vector>

#include "windows_fixture.h"

namespace {

using PopupTest = WindowsTest;

// Every place and size the pop-up's window has while it is up, as the window system has them:
// a compositor may draw any of them.
struct ShownGeometries {
  explicit ShownGeometries(QWindow* window) {
    const auto look = [this, window] {
      if (window->isVisible() && (seen.empty() || seen.back() != window->geometry()))
        seen.push_back(window->geometry());
    };
    for (auto changed : {&QWindow::xChanged, &QWindow::yChanged, &QWindow::widthChanged,
                         &QWindow::heightChanged}) {
      connections.push_back(QObject::connect(window, changed, look));
    }
    connections.push_back(QObject::connect(window, &QWindow::visibleChanged, look));
  }
  ~ShownGeometries() {
    for (const auto& connection : connections) QObject::disconnect(connection);
  }
  std::vector<QRect> seen;
  std::vector<QMetaObject::Connection> connections;
};

TEST_F(PopupTest, GenerateWithoutDigitsShowsThePromptBesideTheMainWindow) {
  click(Form1->SpeedButton6);
  ASSERT_TRUE(Form2->isVisible());
  EXPECT_EQ(Form2->Label1->text(), "Знаков сколько?");
  EXPECT_EQ(Form2->left(), Form1->left() + Form1->Bevel2->width());
  EXPECT_EQ(Form2->top() + Form2->outerHeight(), Form1->top() + Form1->outerHeight());
  EXPECT_TRUE(Form1->Timer1->isEnabled()) << "sampling starts all the same";
  advance(1000);
  EXPECT_EQ(state.LatestSlot, 0) << "a bound of 1 accepts nothing";
}

TEST_F(PopupTest, SecondPromptDoesNotRestartTheCountdown) {
  constexpr qint64 kBetweenPrompts = 1000;
  click(Form1->SpeedButton6);
  advance(kBetweenPrompts);
  click(Form1->SpeedButton6);
  advance(TForm2::kShownMs - kBetweenPrompts - 1);
  EXPECT_TRUE(Form2->isVisible());
  advance(1);
  EXPECT_FALSE(Form2->isVisible());
  EXPECT_EQ(Form2->outerWidth(), ui::layout::warning::kRestingWidth);
  EXPECT_EQ(Form2->left(), ui::layout::warning::kPlace.x);
  EXPECT_FALSE(Form2->Timer1->isEnabled());
}

TEST_F(PopupTest, PromptAfterTheSuperRndWarningKeepsItsWidthUntilHidden) {
  click(Form1->SpeedButton8);
  ASSERT_TRUE(Form2->isVisible());
  constexpr qint64 kWarningFor = 500;  // before the prompt replaces it
  advance(kWarningFor);
  click(Form1->SpeedButton6);
  EXPECT_EQ(Form2->Label1->text(), "Знаков сколько?");
  EXPECT_EQ(Form2->outerWidth(), ui::layout::warning::kWarningWidth);
  EXPECT_EQ(Form2->left(), Form1->left() + Form1->Bevel2->width());
  advance(TForm2::kShownMs - kWarningFor);
  EXPECT_FALSE(Form2->isVisible());
  EXPECT_EQ(Form2->outerWidth(), ui::layout::warning::kRestingWidth);
}

}  // namespace

namespace {

// Each request shows the pop-up straight at its place and width, or moves it there at once when
// it is up already: no step between reaches the window system. The Super RND warning is the one
// of three steps (shown where it stood, widened, moved).
TEST_F(PopupTest, EachRequestReachesTheWindowSystemInOneStep) {
  struct Step {
    const char* what;
    QAbstractButton* button;
    bool hideFirst;
  };
  const Step steps[] = {
      {"the prompt, first", Form1->SpeedButton6, true},
      {"the warning after the prompt hid", Form1->SpeedButton8, true},
      {"the prompt after the warning hid", Form1->SpeedButton6, true},
      {"the warning over the prompt", Form1->SpeedButton8, false},
      {"the prompt over the warning", Form1->SpeedButton6, false},
  };
  Form2->winId();  // the window to follow, before its first showing
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    if (step.hideFirst) advance(TForm2::kShownMs);
    ASSERT_EQ(Form2->isVisible(), !step.hideFirst);
    ShownGeometries geometries(Form2->windowHandle());
    click(step.button);
    QCoreApplication::processEvents();
    ASSERT_TRUE(Form2->isVisible());
    const QRect now = Form2->windowHandle()->geometry();
    EXPECT_EQ(now, QRect(Form2->left(), Form2->top(), Form2->outerWidth(), Form2->outerHeight()));
    EXPECT_EQ(geometries.seen, std::vector<QRect>{now});
  }
}

}  // namespace
