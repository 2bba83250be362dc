// The engine's hot paths: the draw source, one sampling tick, and the text conversion beside
// the C library's strtold on the same texts. The conversion should cost at most twice strtold.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw_source.h"
#include "engine/engine_context.h"
#include "engine/main_window_controls.h"
#include "engine/sampling_tick.h"
#include "engine/text_conversion.h"

namespace {

void NextRaw(benchmark::State& run) {
  engine::DrawSource source;
  for (auto _ : run) benchmark::DoNotOptimize(source.NextRaw());
}
BENCHMARK(NextRaw);

void DrawBelow(benchmark::State& run) {
  engine::DrawSource source;
  std::int32_t bound = 1000;
  for (auto _ : run) {
    benchmark::DoNotOptimize(bound);
    benchmark::DoNotOptimize(source.DrawBelow(bound));
  }
}
BENCHMARK(DrawBelow);

// A main window that only keeps what it is given, so the tick's own cost shows.
struct QuietWindow : engine::MainWindowControls {
  std::string method = "По установке";
  std::string display;
  std::string MethodText() const override { return method; }
  std::string SpeedText() const override { return "50"; }
  void SetSpeedText(std::string_view) override {}
  bool SpeedEnabled() const override { return true; }
  void SetSpeedEnabled(bool) override {}
  std::string DigitsText() const override { return "500"; }
  void SetDigitsText(std::string_view) override {}
  bool DigitsEnabled() const override { return true; }
  void SetDigitsEnabled(bool) override {}
  void SetDigitsCaption(std::string_view) override {}
  void SetDisplay(std::string_view text) override { display = text; }
  void SetSuperRndText(std::string_view) override {}
  void EnableHistoryButton() override {}
  void SetSampling(bool) override {}
  void SetTimeFollower(bool) override {}
  void ShowDigitsPrompt() override {}
  void ShowSuperRndWarning() override {}
  std::string AskReportNumber(std::string_view, std::string_view,
                              std::string_view defaultText) override {
    return std::string(defaultText);
  }
  void ShowReport(std::string_view) override {}
};

// range(0): DrawMode, 0 for a fixed bound of 1000, 3 for a key read from the field each tick.
void SamplingTick(benchmark::State& run) {
  engine::GeneratorState state;
  engine::DrawSource source;
  QuietWindow window;
  engine::EngineContext context{state, source, window, "."};
  state.DrawMode = static_cast<engine::DrawMode>(run.range(0));
  state.DrawBound = 1000;
  for (auto _ : run) engine::SamplingTick(context);
  benchmark::DoNotOptimize(state.LatestSlot);
}
BENCHMARK(SamplingTick)->Arg(0)->Arg(3);

// Each set is given twice: with the program's separator for TextToInt and with a point for
// strtold, so both read the same numbers.
struct TextSet {
  const char* name;
  std::vector<std::string> forEngine;
  std::vector<std::string> forStrtold;
};

const std::vector<TextSet>& Sets() {
  static const std::vector<TextSet> sets = {
      {"integers",
       {"50", "3", "1000", "-2147483648", "4294967297", "123456"},
       {"50", "3", "1000", "-2147483648", "4294967297", "123456"}},
      {"comma decimals",
       {"12,9", " -3,7 ", "0,5", "1000,25", "99,999", "7,"},
       {"12.9", " -3.7 ", "0.5", "1000.25", "99.999", "7."}},
      {"exponents",
       {"1e3", "2,5e1", "1E-3", "5e", "1e1000", "-7,25e+2"},
       {"1e3", "2.5e1", "1E-3", "5e", "1e1000", "-7.25e+2"}},
      {"junk",
       {"abc", "", "Вводи !", "@@__@@", "12a", "1e10000"},
       {"abc", "", "Вводи !", "@@__@@", "12a", "1e10000"}},
  };
  return sets;
}

void TextToInt(benchmark::State& run) {
  const TextSet& set = Sets()[static_cast<std::size_t>(run.range(0))];
  run.SetLabel(set.name);
  for (auto _ : run) {
    for (const std::string& text : set.forEngine) {
      try {
        benchmark::DoNotOptimize(engine::TextToInt(text, ","));
      } catch (const engine::ConversionError&) {
      }
    }
  }
  run.SetItemsProcessed(run.iterations() * static_cast<std::int64_t>(set.forEngine.size()));
}
BENCHMARK(TextToInt)->DenseRange(0, 3);

// The same parse without the exception, which is most of the cost of a text that fails.
void TryTextToInt(benchmark::State& run) {
  const TextSet& set = Sets()[static_cast<std::size_t>(run.range(0))];
  run.SetLabel(set.name);
  for (auto _ : run) {
    for (const std::string& text : set.forEngine) {
      benchmark::DoNotOptimize(engine::TryTextToInt(text, ","));
    }
  }
  run.SetItemsProcessed(run.iterations() * static_cast<std::int64_t>(set.forEngine.size()));
}
BENCHMARK(TryTextToInt)->DenseRange(0, 3);

void Strtold(benchmark::State& run) {
  const TextSet& set = Sets()[static_cast<std::size_t>(run.range(0))];
  run.SetLabel(set.name);
  for (auto _ : run) {
    for (const std::string& text : set.forStrtold) {
      char* end = nullptr;
      benchmark::DoNotOptimize(std::strtold(text.c_str(), &end));
      benchmark::DoNotOptimize(end);
    }
  }
  run.SetItemsProcessed(run.iterations() * static_cast<std::int64_t>(set.forStrtold.size()));
}
BENCHMARK(Strtold)->DenseRange(0, 3);

}  // namespace
