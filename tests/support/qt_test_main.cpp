// main() of every Qt test binary: one platform::Application on virtual time, on the offscreen
// platform unless QT_QPA_PLATFORM says otherwise. A run fails if notify() ever had to catch
// an exception, since that means a handler bypassed the error guard.

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryFile>
#include <cstdio>

#include "platform/app/application.h"

namespace {

// Offscreen windows get fake 2 px frame margins unless the plugin is told otherwise.
void chooseOffscreenPlatform(QTemporaryFile& config) {
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return;
  config.setFileTemplate(QDir::tempPath() + QStringLiteral("/qt-offscreen-XXXXXX.json"));
  if (!config.open()) return;
  // A configuration replaces the default screen, so it names one.
  config.write(R"({"windowFrameMargins": false,
                   "screens": [{"name": "Offscreen", "x": 0, "y": 0, "width": 1920,
                                "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96,
                                "dpr": 1}]})");
  config.flush();
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
}

// The offscreen plugin warns about every window operation it cannot do (raise, size hints,
// keyboard grabs), millions of lines in a long run; nothing a test checks depends on them.
QtMessageHandler previous = nullptr;

void dropPlatformChatter(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtWarningMsg && (text.startsWith(QStringLiteral("This plugin does not support")) ||
                               text.contains(QStringLiteral("occurs outside target window"))))
    return;
  if (previous) previous(type, context, text);
}

}  // namespace

int main(int argc, char** argv) {
  QTemporaryFile config;
  chooseOffscreenPlatform(config);
  previous = qInstallMessageHandler(dropPlatformChatter);
  testing::InitGoogleTest(&argc, argv);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  platform::Application app(argc, argv, platform::TimerService::Clock::Virtual);
  int result = RUN_ALL_TESTS();
  if (app.lastNetCatches() != 0) {
    std::fprintf(stderr, "An exception escaped a handler %d time(s) and reached notify().\n",
                 app.lastNetCatches());
    result = 1;
  }
  return result;
}
