// What a huge text costs the program on its way in, on the offscreen platform: a field taking
// a 1 MB paste (it keeps 32767 characters), and the error box coming up with the conversion
// message that quotes them, beside Qt's own message box laid out with the whole message. The
// box should come up within 100 ms whatever the text; bench/input-channels measures the same
// on a real X server, through every channel.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QString>

#include "platform/guard/error_box.h"
#include "platform/widgets/controls.h"

namespace {

enum class Text { Digits, Junk, Words };

// 1 MB of it, as a paste brings it.
QString Huge(Text kind) {
  switch (kind) {
    case Text::Digits:
      return QString(1 << 20, u'1');
    case Text::Junk: {
      QRandomGenerator random(1);
      QByteArray bytes(1 << 20, '\0');
      for (char& byte : bytes) byte = static_cast<char>(random.bounded(256));
      return QString::fromUtf8(bytes).replace(QChar(0), QChar::ReplacementCharacter);
    }
    case Text::Words:
      return QStringLiteral("Зерникс abc ").repeated((1 << 20) / 12);
  }
  return {};
}

QString Message(Text kind) {
  return u'\'' + Huge(kind).left(32767) + QStringLiteral("' is not a valid floating point value.");
}

void PasteIntoField(benchmark::State& run) {
  const QString pasted = Huge(static_cast<Text>(run.range(0)));
  QWidget form;
  platform::Edit field(&form, "Edit2", QRect(0, 0, 81, 21));
  form.show();
  for (auto _ : run) {
    field.selectAll();
    field.insert(pasted);
    QCoreApplication::processEvents();  // painted, and the undo history bounded
  }
}

// Shown, laid out and painted, then closed, as the user's OK closes it.
void ErrorBoxOpens(benchmark::State& run) {
  const QString message = Message(static_cast<Text>(run.range(0)));
  for (auto _ : run) {
    platform::ErrorBox box(QStringLiteral("Zerniks"), message);
    box.show();
    QCoreApplication::processEvents();
    box.close();
  }
}

void QtMessageBoxWithTheWholeText(benchmark::State& run) {
  const QString message = Message(static_cast<Text>(run.range(0)));
  for (auto _ : run) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Zerniks"), message, QMessageBox::Ok);
    box.show();
    QCoreApplication::processEvents();
    box.close();
  }
}

void Texts(benchmark::internal::Benchmark* bench) {
  bench->ArgNames({"digits0_junk1_words2"});
  for (const Text kind : {Text::Digits, Text::Junk, Text::Words})
    bench->Arg(static_cast<int>(kind));
  bench->Unit(benchmark::kMillisecond);
}

BENCHMARK(PasteIntoField)->Apply(Texts)->MinTime(0.5);
BENCHMARK(ErrorBoxOpens)->Apply(Texts)->MinTime(0.5);
BENCHMARK(QtMessageBoxWithTheWholeText)->Apply(Texts)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
