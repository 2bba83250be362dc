// What a blind user hears: Orca itself, in Russian, listening to the real program under
// metacity while it is driven from the keyboard only. One table, read top to bottom: the keys
// pressed, and the words the listener must hear after them, in that order. The words are Orca
// 43's (Debian 12); where Orca 48 (Debian 13) says otherwise, the table says what and why.
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "layout.h"
#include "listener.h"
#include "program_test.h"
#include "wait_until.h"

namespace e2e {
namespace {

class ListenerTest : public ProgramTest {
 protected:
  Environment beforeProgramStarts(const Environment& session) override {
    if (WindowManagerFromEnvironment() != WindowManager::Metacity) {
      ADD_FAILURE() << "the listener's test runs under metacity (ZERNIKS_E2E_WINDOW_MANAGER)";
      return {};
    }
    std::string whyNot;
    Listener::Failure failure{};
    listener_ = Listener::start(session, whyNot, failure);
    if (!listener_ && failure == Listener::Failure::OrcaMissing) {
      [&] { GTEST_SKIP() << "no screen reader to listen with: " << whyNot; }();
      return {};
    }
    if (!listener_) {
      ADD_FAILURE() << whyNot;
      return {};
    }
    return listener_->localeEnvironment();
  }
  void TearDown() override {
    listener_.reset();
    ProgramTest::TearDown();
  }

  const Listener& listener() const { return *listener_; }

 private:
  std::unique_ptr<Listener> listener_;
};

// Speech as it is compared: each run of blanks and line feeds one blank. The listener's file
// holds an utterance a line, and Orca 43 ends a key's echo with a blank where later releases
// end it with none; what was said, and in which order, is the same.
std::string Spaced(std::string_view text) {
  std::string spaced;
  for (const char c : text) {
    const bool blank = c == ' ' || c == '\n' || c == '\t';
    if (!blank) {
      spaced += c;
    } else if (spaced.empty() || spaced.back() != ' ') {
      spaced += ' ';
    }
  }
  return spaced;
}

// What Orca 48 and later say otherwise than Orca 43, whose words the rows hold.
struct Rewording {
  std::string_view orca43;
  std::string_view later;
};
constexpr Rewording kLaterWordings[] = {
    // at-spi2-core 2.56 names the role "button", not "push button"; Orca 48 reads AT-SPI's name.
    {"нажимаемая кнопка", "кнопка"},
};

// The row's words as this Orca says them.
std::string Worded(std::string_view expected, int orcaRelease) {
  std::string worded = Spaced(expected);
  if (orcaRelease < 48) return worded;
  for (const Rewording& rewording : kLaterWordings) {
    const std::string from = Spaced(rewording.orca43);
    for (size_t at = worded.find(from); at != std::string::npos;
         at = worded.find(from, at + rewording.later.size()))
      worded.replace(at, from.size(), rewording.later);
  }
  return worded;
}

// Where `expected` is found in `heard` from `from` on: its text as written, except that "{n}"
// stands for a whole number. The end of the match, or npos. Both are spaced alike.
size_t Match(const std::string& heard, size_t from, std::string_view expected) {
  const size_t hole = expected.find("{n}");
  if (hole == std::string_view::npos) {
    const size_t at = heard.find(expected, from);
    return at == std::string::npos ? at : at + expected.size();
  }
  const std::string_view before = expected.substr(0, hole);
  const std::string_view after = expected.substr(hole + 3);
  for (size_t at = heard.find(before, from); at != std::string::npos;
       at = heard.find(before, at + 1)) {
    size_t end = at + before.size();
    const size_t digits = end;
    while (end < heard.size() && heard[end] >= '0' && heard[end] <= '9') ++end;
    if (end == digits) continue;
    if (heard.compare(end, after.size(), after) == 0) return end + after.size();
  }
  return std::string::npos;
}

// Whether every expected text is heard, each after the one before it.
bool HeardInOrder(const std::string& heard, const std::vector<std::string_view>& expected,
                  int orcaRelease) {
  const std::string spoken = Spaced(heard);
  size_t at = 0;
  for (const std::string_view words : expected) {
    at = Match(spoken, at, Worded(words, orcaRelease));
    if (at == std::string::npos) return false;
  }
  return true;
}

// Where Orca 48 and later differ from Orca 43 in more than words (kLaterWordings).
struct Later {
  enum class Take {
    AsOrca43,
    Otherwise,  // they say `heard` instead
    Not,        // the row is not theirs
  };
  Take take = Take::AsOrca43;
  std::vector<std::string_view> heard = {};
  std::string_view why = {};
};

// Orca 48 may hear a key only after the program has acted on it (AT-SPI's X11 device reads keys
// beside the program, not before it as Orca 43's listener did), and it interrupts what it is
// saying as it echoes the key: the window that comes back, said first, may be cut off. The field
// the focus returns to is said after the echo.
const Later kBackInTheDigitsField{.take = Later::Take::Otherwise,
                                  .heard = {"Кол-во знаков текст.\n6."},
                                  .why = "the window's name may be cut off by the key's echo"};
// The same race the other way: when Orca 48 takes up the key only after the window the key opened
// is active, it moves its place to the window's focus without a word (it takes its own place for
// stale) and then hears the focus event as old news. The window's name is said; its field may not
// be (seen once in six runs for the report question).
Later WindowNamed(std::string_view window) {
  return {.take = Later::Take::Otherwise,
          .heard = {window},
          .why = "the focused field may go unsaid when the key is heard late"};
}

// Orca 48 grabs its own keys (keypad Enter, Insert with another): they are not echoed.
constexpr std::string_view kNoEchoOfItsOwnKeys = "no echo of Orca's own keys";

struct Row {
  // xdotool key names, separated by blanks, pressed 150 ms apart; names joined by commas
  // ("7,x,F5") are pressed in one go, 10 ms apart. "number?" waits for a drawn number,
  // "enough?" for more numbers than three times the seconds (what Super RND draws from),
  // "pause" long enough that Orca takes the next key for a press of its own, "ended?" for the
  // program to end with status 0.
  std::string_view keys;
  std::vector<std::string_view> heard;
  std::string_view why;
  std::vector<std::string_view> notHeard = {};  // anywhere in what the row's keys brought
  std::string_view stillShown = {};             // the title of a window the keys must not close
  Later later = {};
};

// Key echo ("табуляция ", "пробел ", "return ") right before a text says that nothing was
// spoken between the key and it: no value before a field's name, no "Текст не выделен" for
// the field left, no stale field before the report.
const Row kRows[] = {
    {"",
     {"Зерникс рамка", "Скорость (1-100) текст.\n50 выделен."},
     "start-up: the main window and the speed field, its whole value once, after its name"},
    {"7,x,F5",
     {"тревога zerniks", "'7x' is not a valid floating point value."},
     "Generate pressed right after typing: it reads the speed as typed, not the one before",
     {"Знаков сколько?"}},
    {"Return", {"Скорость (1-100) текст.\n7x."}, "back in the speed field"},
    {"ctrl+a 1 0 0 F5",
     {"уведомление Предупреждение", "Знаков сколько?"},
     "Generate with no digit count: the prompt is announced though it never takes the focus"},
    {"ctrl+s",
     {"уведомление Предупреждение", "Сгенерированных чисел должно быть в 3 раза больше времени!"},
     "Super RND with the slot still empty: the warning is announced"},
    {"Tab",
     {"табуляция \nКол-во знаков текст."},
     "the focus stayed where it was; nothing is said for the field left"},
    {"q",
     {"тревога zerniks", "'q' is not a valid floating point value.", "OK нажимаемая кнопка"},
     "the error box: its caption, its whole message, its button"},
    {"Return", {"Кол-во знаков текст.\nq."}, "back in the field, its one-character value"},
    {"ctrl+a 6 F5 number? Escape F2",
     {"Прогенерировано {n}"},
     "F2 speaks the latest number without leaving the field"},
    {"F5 enough? ctrl+s Escape",
     {"Super RND {n}"},
     "Super RND with enough numbers: its draw is said",
     {"Сгенерированных чисел"}},
    {"ctrl+a 9 9 F5",
     {"#Многовато#"},
     "a digit count of two digits: the field's answer is heard as the program writes it"},
    {"ctrl+a 6 F5", {}, "six digits again"},
    {"KP_Add KP_Add",
     {"Прогенерировано {n}", "Время {n}", "Всего RND {n}"},
     "flat review reads the number display and both counters' values",
     {},
     {},
     {.take = Later::Take::Not,
      .why = "Orca 48's Say All, run by the first press, moves its place before the second "
             "press can make a double press; the rows below review line by line"}},
    {"Insert+KP_Home",
     {"Прогенерировано {n}"},
     "flat review from the top: the number display, which the buttons beside it follow"},
    {"KP_Page_Up KP_Page_Up KP_Page_Up", {"Время {n}"}, "three lines down: the seconds counter"},
    {"KP_Page_Up", {"Всего RND {n}"}, "and the numbers counter below it"},
    {"ctrl+h",
     {"Просмотр рамка", "Ноmер нужного числа текст.\n1."},
     "the viewer, in its slot-number field",
     {},
     {},
     WindowNamed("Просмотр рамка")},
    // Flat review right as the viewer first opens: every line with its value, though the
    // window was hidden when the reader first met its fields.
    {"Insert+KP_Home", {"Всего сгенерированно {n}"}, "flat review of the new viewer: the count"},
    {"KP_Page_Up", {"Ноmер нужного числа 1"}, "the slot number"},
    {"KP_Page_Up", {"Случайное число {n}"}, "the slot's number"},
    {"KP_Page_Up", {"Способ По установке"}, "its method"},
    {"KP_Page_Up", {"Секунд прошло {n}"}, "and its seconds"},
    {"alt+Right", {"Номер 2, число {n}"}, "Next: the new slot number and the number held there"},
    {"Up", {"Номер 3, число {n}"}, "Up in the slot-number field steps as Next does"},
    {"Down", {"Номер 2, число {n}"}, "Down steps back"},
    {"alt+Left", {"Номер 1, число {n}"}, "Back"},
    {"ctrl+a 3", {"Номер 3, число {n}"}, "a slot number typed is said as a step is"},
    {"ctrl+a 9 9 9",
     {"Номер 999, число 0"},
     "a slot beyond the latest is said as what the viewer shows: an empty slot"},
    {"Tab",
     {"табуляция \nСлучайное число только для чтения текст.\n0 выделен."},
     "the number held, read whole"},
    {"Tab",
     {"табуляция \nСледить за последним числом кнопка-флажок не отмечено."},
     "the follow button tells that it is off when it is focused"},
    {"space", {"пробел \nотмечено"}, "and that it is on once pressed"},
    {"space", {"пробел \nне отмечено"}, "and off again"},
    {"Escape",
     {"Зерникс рамка", "Кол-во знаков текст.\n6."},
     "the viewer closed",
     {},
     {},
     kBackInTheDigitsField},
    {"ctrl+r",
     {"Вопрос на засыпку диалог", "Номер числа текст.\n{n} выделен."},
     "the report question with its whole default answer",
     {},
     {},
     WindowNamed("Вопрос на засыпку диалог")},
    {"Return",
     {"return \nОтчет диалог", "~ОТЧЕТ~", "Скорость - 100 Случайников"},
     "the report, with nothing stale before it"},
    {"Insert+KP_Home KP_Page_Up KP_Page_Up KP_Page_Up",
     {"~ОТЧЕТ~", "Случайное число No{n}", "Способ генерирования - По установке",
      "Скорость - 100 Случайников"},
     "flat review of the new report, line by line",
     {},
     title::kReport},
    {"KP_Enter",
     {"return \n", "~ОТЧЕТ~", "Скорость - 100 Случайников"},
     "Orca's Where Am I reads the report and leaves it open",
     {"Зерникс рамка"},
     title::kReport,
     {.take = Later::Take::Otherwise,
      .heard = {"~ОТЧЕТ~", "Скорость - 100 Случайников"},
      .why = kNoEchoOfItsOwnKeys}},
    {"pause Insert+KP_Enter",
     {"Отчет\n"},
     "Orca's title command names the report and leaves it open",
     {"Зерникс рамка"},
     title::kReport},
    {"pause Insert+KP_Enter Insert+KP_Enter",
     {"Кнопка по умолчанию OK"},
     "Orca's default-button command (its title command pressed twice) finds the report's OK",
     {},
     title::kReport},
    {"Escape", {"Зерникс рамка"}, "the report closed", {}, {}, kBackInTheDigitsField},
    {"F1",
     // Speech-dispatcher says the caption's "..." as "троеточие".
     {"О Програмке моей скажу",
      "диалог Зерникс Версия  2.0 B Автор: команда Зерникса Сделано: для Linux, 2026"},
     "About, heard whole"},
    {"Insert+KP_Home KP_Page_Up KP_Page_Up KP_Page_Up KP_Page_Up KP_Page_Up",
     {"Зерникс", "Версия  2.0 B", "Автор: команда Зерникса", "Сделано: для Linux, 2026"},
     "flat review of the new About, line by line",
     {},
     title::kAbout},
    {"KP_Enter",
     {"return \nЗерникс Версия  2.0 B"},
     "Orca's Where Am I reads About's name and version and leaves it open",
     {"Зерникс рамка"},
     title::kAbout,
     {.take = Later::Take::Otherwise,
      .heard = {"Версия  2.0 B"},
      .why = "no echo of Orca's own keys, and Where Am I reads a label's text, not its name"}},
    {"pause Insert+KP_Enter",
     {"О Програмке моей скажу...\n"},
     "Orca's title command names About and leaves it open",
     {"Зерникс рамка"},
     title::kAbout},
    {"pause Insert+KP_Enter Insert+KP_Enter",
     {"Кнопка по умолчанию OK"},
     "and its default-button command About's OK",
     {},
     title::kAbout},
    {"Escape", {"Зерникс рамка"}, "About closed", {}, {}, kBackInTheDigitsField},
    {"ctrl+t",
     {"Задачи рамка", "Выключать генерирование после каждых текст."},
     "the tasks window, named though its caption is empty",
     {},
     {},
     WindowNamed("Задачи рамка")},
    {"Escape", {"Зерникс рамка"}, "the tasks window closed", {}, {}, kBackInTheDigitsField},
    {"Tab Up",
     {"табуляция \nСпособ", "По ключу"},
     "the method box, met while the settings panel is shut: Up speaks the method chosen"},
    {"Down", {"По установке"}, "and Down"},
    {"ctrl+o", {"Настройки открыты"}, "Options: the panel is heard to open"},
    {"Up", {"По ключу"}, "Up in the method box, the panel open"},
    {"Down", {"По установке"}, "and Down"},
    {"ctrl+o", {"Настройки закрыты"}, "Options again: the panel is heard to shut"},
    {"Up", {"По ключу"}, "Up in the method box, the panel shut again"},
    {"Down", {"По установке"}, "and Down"},
    {"ctrl+r", {"Вопрос на засыпку диалог"}, "the report question again"},
    {"Return", {"Отчет диалог", "~ОТЧЕТ~"}, "and the report"},
    {"ctrl+q ended?", {}, "Ctrl+Q in the report ends the program as Exit does: status 0"},
};

// The counters' numbers as the bus reads them: "Время" and "Всего RND" (their captions bear
// the same names; the counters are the ones labelled by them).
std::optional<long> Counter(const ScreenReader& reader, std::string_view name) {
  for (const AccessibleNode& node : reader.tree(title::kMain)) {
    if (node.name != name || node.labels.empty() || node.text.empty()) continue;
    try {
      return std::stol(node.text);
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }
  return std::nullopt;
}

TEST_F(ListenerTest, OrcaSpeaksEveryWindowValueWarningAndError) {
  size_t from = 0;  // what was heard before the row's keys
  const bool later = listener().orcaRelease() >= 48;
  for (const Row& row : kRows) {
    SCOPED_TRACE(std::string(row.keys) + ": " + std::string(row.why));
    if (later && row.later.take == Later::Take::Not) {
      std::cout << "[" << row.keys << "] not for Orca " << listener().orcaRelease() << ": "
                << row.later.why << "\n";
      continue;
    }
    const std::vector<std::string_view>& expected =
        later && row.later.take == Later::Take::Otherwise ? row.later.heard : row.heard;
    std::istringstream keys{std::string(row.keys)};
    bool first = true;
    for (std::string key; keys >> key;) {
      if (key == "number?") {
        // Generate draws ten candidates a second and keeps about half.
        ASSERT_TRUE(waitUntil(
            [&] {
              const auto shown = reader().text({title::kMain, Role::Label, "Прогенерировано"});
              return shown && !shown->empty();
            },
            10s))
            << "no number was drawn";
        continue;
      }
      if (key == "enough?") {
        // Super RND draws below the number in slot 3 x seconds; two seconds to spare.
        std::optional<long> seconds;
        std::optional<long> numbers;
        EXPECT_TRUE(waitUntil(
            [&] {
              const ScreenReader& bus = reader();
              seconds = Counter(bus, "Время");
              numbers = Counter(bus, "Всего RND");
              return seconds && numbers && *numbers >= 3 * (*seconds + 2);
            },
            60s, 200ms))
            << "too few numbers for Super RND: " << numbers.value_or(-1) << " at "
            << seconds.value_or(-1) << " s";
        continue;
      }
      if (key == "ended?") {
        const std::optional<int> status = program().waitForExit(5s);
        ASSERT_TRUE(status.has_value()) << "the program goes on";
        EXPECT_EQ(*status, 0) << "the program's exit status";
        continue;
      }
      if (key == "pause") {
        // Orca takes a key pressed again within half a second for a double press.
        std::this_thread::sleep_for(600ms);
        continue;
      }
      // Typed keys pass through Orca before the program sees them: a person's pace.
      if (!first) std::this_thread::sleep_for(150ms);
      first = false;
      if (key.find(',') != std::string::npos) {
        std::vector<std::string> together;
        std::istringstream names(key);
        for (std::string name; std::getline(names, name, ',');) together.push_back(name);
        desktop().keysInARow(together);
      } else {
        desktop().key(key);
      }
    }
    std::string heard;
    const bool spoken = waitUntil(
        [&] {
          heard = listener().heard().substr(from);
          return HeardInOrder(heard, expected, listener().orcaRelease());
        },
        8s, 50ms);
    EXPECT_TRUE(spoken) << (&expected == &row.later.heard
                                ? "as Orca 48 says it (" + std::string(row.later.why) + "): "
                                : std::string())
                        << "the listener heard:\n"
                        << heard;
    // Speech that trails the row's words is its own: the next row listens after it.
    std::string before;
    waitUntil(
        [&] {
          const std::string now = listener().heard();
          const bool quiet = now == before;
          before = now;
          return quiet;
        },
        2s, 300ms);
    const std::string all = before.substr(from);
    std::cout << "[" << row.keys << "] heard:\n" << all << std::flush;
    for (const std::string_view words : row.notHeard)
      EXPECT_EQ(Match(Spaced(all), 0, Worded(words, listener().orcaRelease())), std::string::npos)
          << "heard \"" << words << "\" in:\n"
          << all;
    if (!row.stillShown.empty()) {
      EXPECT_TRUE(waitForWindow(row.stillShown, 0ms)) << "the keys closed " << row.stillShown;
    }
    from = before.size();
  }
}

}  // namespace
}  // namespace e2e
