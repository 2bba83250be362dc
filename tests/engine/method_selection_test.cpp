#include "engine/method_selection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "engine/methods.h"
#include "engine/text_conversion.h"
#include "engine_fixture.h"

namespace engine::testing {
namespace {

using Log = std::vector<std::string>;
using MethodSelectionTest = EngineFixture;

// Fails for each method of the table that `cases` has no case for.
template <typename Cases>
void ExpectEveryMethodHasACase(const Cases& cases) {
  for (const Method& method : kMethods) {
    EXPECT_TRUE(std::any_of(std::begin(cases), std::end(cases),
                            [&](const auto& c) { return c.method == method.text; }))
        << "no case for " << method.text;
  }
}

TEST_F(MethodSelectionTest, MethodChangeWritesInOrder) {
  struct Case {
    std::string_view method;
    Log writes;
    DrawMode drawMode;  // starting from FixedOrTime
  };
  const Log stopBoth = {"sampling off", "follower off"};
  const auto after = [&](Log rest) {
    Log all = stopBoth;
    all.insert(all.end(), rest.begin(), rest.end());
    return all;
  };
  const Log fieldsUnused = {"digits disabled", "speed disabled", "speed=@@__@@", "digits=@@__@@",
                            "caption=Кол-во знаков"};
  const Case cases[] = {
      {kMethodBySetting,
       after({"speed=Вводи !", "digits=Вводи !", "speed enabled", "digits enabled",
              "caption=Кол-во знаков"}),
       DrawMode::FixedOrTime},                                        // both fields asked for
      {kMethodByTime, after(fieldsUnused), DrawMode::FixedOrTime},    // fields not used
      {kMethodByMouse, after(fieldsUnused), DrawMode::FixedOrTime},   // likewise
      {kMethodCombined, after(fieldsUnused), DrawMode::FixedOrTime},  // likewise
      {kMethodByKey, after({"caption=Введите ключ", "digits enabled"}), DrawMode::Key},  // key mode
      {"abc", after({"caption=Кол-во знаков"}), DrawMode::FixedOrTime},       // matches no method
      {"по ключу", after({"caption=Кол-во знаков"}), DrawMode::FixedOrTime},  // case counts
      {"По ключу ", after({"caption=Кол-во знаков"}),
       DrawMode::FixedOrTime},                                        // every character counts
      {"", after({"caption=Кол-во знаков"}), DrawMode::FixedOrTime},  // emptied box
  };
  ExpectEveryMethodHasACase(cases);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    GeneratorState fresh;
    DrawSource draws;
    FakeMainWindow shown;
    shown.methodText = c.method;
    shown.sampling = shown.timeFollower = true;
    EngineContext change{fresh, draws, shown, "."};
    ChangeMethod(change);
    EXPECT_EQ(shown.log, c.writes);
    EXPECT_EQ(fresh.DrawMode, c.drawMode);
  }
}

TEST_F(MethodSelectionTest, GenerateStartsWhatTheMethodNeeds) {
  struct Case {
    std::string_view method;
    Log writes;  // starting with the time follower running and DrawMode 3
    DrawMode drawMode;
  };
  const Case cases[] = {
      {kMethodBySetting,
       {"sampling on", "digits prompt", "follower off"},
       DrawMode::FixedOrTime},                                                 // no digits yet
      {kMethodByTime, {"follower on", "sampling on"}, DrawMode::FixedOrTime},  // follows time
      {kMethodByMouse, {"sampling on"}, DrawMode::Mouse},                      // mouse mode
      {kMethodCombined, {"sampling on"}, DrawMode::Combined},                  // combined mode
      {kMethodByKey, {"sampling on"}, DrawMode::Key},                          // mode kept
      {"abc", {}, DrawMode::Key},                                              // nothing starts
  };
  ExpectEveryMethodHasACase(cases);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    GeneratorState fresh;
    fresh.DrawMode = DrawMode::Key;
    DrawSource draws;
    FakeMainWindow shown;
    shown.methodText = c.method;
    shown.timeFollower = true;
    EngineContext press{fresh, draws, shown, "."};
    Generate(press);
    EXPECT_EQ(shown.log, c.writes);
    EXPECT_EQ(fresh.DrawMode, c.drawMode);
    EXPECT_EQ(fresh.Speed, kStartSpeed);
  }
}

TEST_F(MethodSelectionTest, DigitLoopBuildsPowersOfTenModuloTwoToThe32) {
  struct Case {
    std::string_view typed;
    std::int32_t bound;
  };
  const Case cases[] = {
      {"0", 1},            // no multiplication
      {"3", 1000},         // the usual
      {"9", 1000000000},   // the largest accepted count
      {"10", 1410065408},  // rejected, but still multiplied: 10^10 mod 2^32
      {"12", -727379968},  // 10^12 mod 2^32 read as signed
      {"31", INT32_MIN},   // 10^31 = 2^31 * 5^31: only the sign bit survives
      {"32", 0},           // 10^32 is 0 modulo 2^32
      {"2147483647", 0},   // must not run two billion steps
      {"-5", 1},           // negative count: the loop does not run
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    GeneratorState fresh;
    DrawSource draws;
    FakeMainWindow shown;
    EngineContext press{fresh, draws, shown, "."};
    shown.digitsText = c.typed;
    ValidateDigits(press);
    Generate(press);
    EXPECT_EQ(fresh.DrawBound, c.bound);
    EXPECT_EQ(fresh.DigitSteps, std::max(fresh.DigitCount, 0));
  }
}

TEST_F(MethodSelectionTest, TwelveDigitsAreRejectedButRemembered) {
  type("12");
  EXPECT_EQ(window.digitsText, "#Многовато#");
  EXPECT_EQ(state.DigitCount, 12);
  EXPECT_EQ(state.DrawBound, 1);  // reset by the "1" typed first
  EXPECT_EQ(state.DigitSteps, 0);
  Generate(context);
  EXPECT_EQ(state.DrawBound, -727379968);
  EXPECT_EQ(state.DigitSteps, 12);
}

TEST_F(MethodSelectionTest, GenerateMultipliesOncePerEdit) {
  type("2");
  Generate(context);
  Generate(context);
  EXPECT_EQ(state.DrawBound, 100);
  type("4");
  EXPECT_EQ(state.DrawBound, 1);  // the edit resets; sampling would accept nothing now
  Generate(context);
  EXPECT_EQ(state.DrawBound, 10000);
}

TEST_F(MethodSelectionTest, ValidationOfTheDigitsField) {
  // Disabled: nothing is read, not even a text that is not a number.
  window.digitsEnabled = false;
  window.digitsText = "@@__@@";
  ValidateDigits(context);
  EXPECT_EQ(state.DigitCount, 0);

  // Not a number: the error, and the three variables keep their values.
  window.digitsEnabled = true;
  type("5");
  Generate(context);
  window.digitsText = "5a";
  EXPECT_THROW(ValidateDigits(context), ConversionError);
  EXPECT_EQ(state.DigitCount, 5);
  EXPECT_EQ(state.DrawBound, 100000);
  EXPECT_EQ(state.DigitSteps, 5);
  EXPECT_EQ(window.digitsText, "5a");
}

TEST_F(MethodSelectionTest, KeyModeAcceptsAnyNumber) {
  chooseMethod(kMethodByKey);
  EXPECT_EQ(window.digitsCaption, "Введите ключ");
  window.digitsText = "-12000";
  ValidateDigits(context);
  EXPECT_EQ(window.digitsText, "-12000");
  EXPECT_EQ(state.DigitCount, -12000);
  EXPECT_EQ(state.DrawBound, 1);
  // DrawMode stays 3 after leaving the key method, until Generate for another method.
  chooseMethod(kMethodBySetting);
  type("77");
  EXPECT_EQ(window.digitsText, "77");
  EXPECT_EQ(state.DrawMode, DrawMode::Key);
}

TEST_F(MethodSelectionTest, SpeedThatIsNotANumberChangesNothing) {
  chooseMethod(kMethodBySetting);
  ASSERT_EQ(window.speedText, "Вводи !");
  window.digitsText = "3";
  ValidateDigits(context);
  window.log.clear();
  try {
    Generate(context);
    ADD_FAILURE() << "Generate accepted the speed text";
  } catch (const ConversionError& error) {
    EXPECT_STREQ(error.what(), "'Вводи !' is not a valid floating point value");
  }
  EXPECT_TRUE(window.log.empty());
  EXPECT_EQ(state.Speed, 50);
  EXPECT_EQ(state.DrawBound, 1);
  EXPECT_EQ(state.DigitSteps, 0);
}

TEST_F(MethodSelectionTest, CombinedThenSetting) {
  chooseMethod(kMethodCombined);
  EXPECT_EQ(window.speedText, "@@__@@");
  EXPECT_EQ(window.digitsText, "@@__@@");
  EXPECT_FALSE(window.speedEnabled);
  EXPECT_FALSE(window.digitsEnabled);
  state.Speed = 20;
  Generate(context);  // the disabled speed field is not read
  EXPECT_TRUE(window.sampling);
  EXPECT_EQ(state.Speed, 20);

  chooseMethod(kMethodBySetting);
  EXPECT_FALSE(window.sampling);
  EXPECT_EQ(window.speedText, "Вводи !");
  EXPECT_EQ(window.digitsText, "Вводи !");
  EXPECT_TRUE(window.speedEnabled);
  EXPECT_TRUE(window.digitsEnabled);
  EXPECT_THROW(Generate(context), ConversionError);
  window.speedText = "80";
  Generate(context);
  EXPECT_EQ(state.Speed, 80);
  EXPECT_EQ(state.DrawMode, DrawMode::FixedOrTime);
}

TEST_F(MethodSelectionTest, StopLeavesTheTimeFollowerRunning) {
  chooseMethod(kMethodByTime);
  Generate(context);
  window.log.clear();
  Stop(context);
  EXPECT_EQ(window.log, Log{"sampling off"});
  EXPECT_TRUE(window.timeFollower);
}

TEST_F(MethodSelectionTest, RefreshStopsTheTimeFollowerOnlyUnderMouseAndSetting) {
  struct Case {
    std::string_view method;
    Log writes;  // with the follower running
  };
  const Case cases[] = {
      {kMethodByMouse, {"follower off"}},    // no use for the seconds
      {kMethodBySetting, {"follower off"}},  // likewise
      {kMethodByTime, {}},                   // the follower's own method
      {kMethodCombined, {}},                 // left running, as the original did
      {kMethodByKey, {}},                    // likewise
      {"по движениям", {}},                  // exact texts only: case counts
      {"", {}},                              // emptied box
  };
  ExpectEveryMethodHasACase(cases);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    window.methodText = c.method;
    window.timeFollower = true;
    window.log.clear();
    CheckTimeFollower(context);
    EXPECT_EQ(window.log, c.writes);
    EXPECT_EQ(window.timeFollower, c.writes.empty());
  }
}

}  // namespace
}  // namespace engine::testing
