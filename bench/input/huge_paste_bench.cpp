// Where the time of a paste of a huge clipboard text goes, on a real X server: another program
// owns the clipboard (bench/huge-paste starts it and measures the transfer alone with xclip).
// It prints the median of the rounds, in ms: Ctrl+V into a field as the program's fields take
// it, painted (the whole stall); the program's own read of the clipboard, the transfer with only
// the field's room kept; Qt's clipboard text, the transfer and the conversion of all of it into
// a QString; that conversion alone, from the same bytes; and the field's write, Undo's bound and
// the paint alone, given the text. With `peak` it makes one Ctrl+V only and prints what it added
// to the process's peak memory.

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/desktop/x11_selection.h"
#include "platform/text/undo_bound.h"
#include "platform/widgets/controls.h"

namespace {

long PeakKib() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

template <typename Step>
double Ms(const Step& step) {
  QElapsedTimer timer;
  timer.start();
  step();
  return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Ctrl+V as the keyboard sends it to the field with the focus, over its whole text.
void PressCtrlV(platform::Edit& field) {
  field.selectAll();
  QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
  QApplication::sendEvent(&field, &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
  QApplication::sendEvent(&field, &release);
  QCoreApplication::processEvents();  // painted, and the bound's queued work done
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList args = QApplication::arguments();
  if (args.size() < 3) {
    std::fprintf(stderr, "usage: huge_paste_bench TEXT_FILE ROUNDS | TEXT_FILE peak\n");
    return 2;
  }
  QWidget form;
  form.resize(200, 40);
  platform::Edit field(&form, QStringLiteral("Edit2"), QRect(8, 8, 81, 21));
  form.show();
  field.setFocus();
  QCoreApplication::processEvents();

  if (args[2] == u"peak") {
    const long before = PeakKib();
    PressCtrlV(field);
    std::printf("Ctrl+V raised the peak memory by %ld MiB (field: %lld characters)\n",
                (PeakKib() - before) / 1024, static_cast<long long>(field.text().size()));
    return 0;
  }

  QFile file(args[1]);
  if (!file.open(QIODevice::ReadOnly)) return 1;
  const QByteArray bytes = file.readAll();
  std::vector<double> ctrlV, ownRead, qtText, conversion, fieldAlone;
  for (int round = 0; round < args[2].toInt(); ++round) {
    ctrlV.push_back(Ms([&] { PressCtrlV(field); }));
    ownRead.push_back(
        Ms([&] { platform::x11::ForeignSelectionText(QClipboard::Clipboard, field.maxLength()); }));
    QString text;
    qtText.push_back(Ms([&] { text = QGuiApplication::clipboard()->text(); }));
    conversion.push_back(Ms([&] { QString::fromUtf8(bytes).size(); }));
    fieldAlone.push_back(Ms([&] {
      field.selectAll();
      platform::PasteBeyondUndo(&field, text);
      QCoreApplication::processEvents();
    }));
  }
  std::printf("median of %zu rounds, ms\n", ctrlV.size());
  std::printf("  Ctrl+V into a field, painted (the stall)        %8.1f\n", Median(ctrlV));
  std::printf("  the program's read (transfer, the room kept)    %8.1f\n", Median(ownRead));
  std::printf("  Qt's clipboard text (transfer and conversion)   %8.1f\n", Median(qtText));
  std::printf("  the conversion alone                            %8.1f\n", Median(conversion));
  std::printf("  the field's write, the bound and the paint      %8.1f\n", Median(fieldAlone));
  return 0;
}
