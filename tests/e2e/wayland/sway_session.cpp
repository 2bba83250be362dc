#include "sway_session.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "wait_until.h"

namespace e2e {

namespace {

using namespace std::chrono_literals;

// A uid of nobody on this machine: sway refuses to run as root, and a user of its own keeps
// the session's files and sockets apart from everyone's.
uid_t FreeUid() {
  for (uid_t uid = 47000 + static_cast<uid_t>(getpid() % 1000);; ++uid)
    if (!getpwuid(uid)) return uid;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The name of the first entry of `dir` that begins with `prefix` and does not end in `unlike`.
std::string EntryNamed(const std::string& dir, const std::string& prefix,
                       const std::string& unlike) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(prefix) && !name.ends_with(unlike)) return name;
  }
  return {};
}

void Collect(const QJsonObject& node, std::vector<SwayWindow>& windows) {
  if (node.contains(QStringLiteral("app_id")) && node.value(QStringLiteral("visible")).toBool()) {
    const QJsonObject rect = node.value(QStringLiteral("rect")).toObject();
    const QJsonObject inner = node.value(QStringLiteral("window_rect")).toObject();
    windows.push_back({
        .title = node.value(QStringLiteral("name")).toString().toStdString(),
        .appId = node.value(QStringLiteral("app_id")).toString().toStdString(),
        .focused = node.value(QStringLiteral("focused")).toBool(),
        .urgent = node.value(QStringLiteral("urgent")).toBool(),
        .client = {rect.value(QStringLiteral("x")).toInt() +
                       inner.value(QStringLiteral("x")).toInt(),
                   rect.value(QStringLiteral("y")).toInt() +
                       inner.value(QStringLiteral("y")).toInt(),
                   inner.value(QStringLiteral("width")).toInt(),
                   inner.value(QStringLiteral("height")).toInt()},
    });
  }
  for (const auto* key : {"nodes", "floating_nodes"})
    for (const QJsonValue child : node.value(QLatin1String(key)).toArray())
      Collect(child.toObject(), windows);
}

}  // namespace

SwaySession::SwaySession() : uid_(FreeUid()) {
  char pattern[] = "/tmp/zerniks-sway-XXXXXX";
  if (!mkdtemp(pattern)) {
    failure_ = "no directory for the session";
    return;
  }
  dir_ = pattern;
  for (const auto* sub : {"/runtime", "/home"}) mkdir((dir_ + sub).c_str(), 0700);
  mkdir((dir_ + "/bin").c_str(), 0755);
  std::ofstream(dir_ + "/sway.conf")
      << "xwayland disable\n"
      << "output HEADLESS-1 resolution " << kWidth << "x" << kHeight << "\n";
  for (const auto* path : {"", "/runtime", "/home", "/sway.conf"})
    if (chown((dir_ + path).c_str(), uid_, uid_) != 0) failure_ = "cannot hand the session over";
  if (!failure_.empty()) return;

  sway_ = std::make_unique<ChildProcess>(
      asUser(
          {"sh", "-c", "exec sway -c \"$0\" >\"$1\" 2>&1", dir_ + "/sway.conf", dir_ + "/sway.log"},
          {"WLR_BACKENDS=headless", "WLR_LIBINPUT_NO_DEVICES=1", "WLR_RENDERER=pixman",
           "WLR_HEADLESS_OUTPUTS=1"}),
      Environment{});
  const std::string runtime = dir_ + "/runtime";
  const bool up = waitUntil(
      [&] {
        ipcSocket_ = EntryNamed(runtime, "sway-ipc.", ".lock");
        return !ipcSocket_.empty() && !EntryNamed(runtime, "wayland-", ".lock").empty() &&
               run({"swaymsg", "-s", runtime + "/" + ipcSocket_, "-t", "get_version"}).status == 0;
      },
      10s, 50ms);
  if (!up) {
    failure_ = "sway did not start: " + ReadFile(dir_ + "/sway.log");
    ipcSocket_.clear();
    return;
  }
  ipcSocket_ = runtime + "/" + ipcSocket_;

  int toChild[2];
  int fromChild[2];
  if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0) {
    failure_ = "no pipe for the input client";
    return;
  }
  std::vector<std::string> args =
      asUser({handedOver(ZERNIKS_WAYLAND_INPUT), std::to_string(kWidth), std::to_string(kHeight)});
  std::vector<char*> argp;
  for (auto& a : args) argp.push_back(a.data());
  argp.push_back(nullptr);
  inputPid_ = fork();
  if (inputPid_ == 0) {
    setpgid(0, 0);
    dup2(toChild[0], 0);
    dup2(fromChild[1], 1);
    execvp(argp[0], argp.data());
    _exit(127);
  }
  close(toChild[0]);
  close(fromChild[1]);
  inputTo_ = toChild[1];
  inputFrom_ = fromChild[0];
  if (const std::string ready = readLine(inputFrom_, 10s); ready != "ready")
    failure_ = "the virtual keyboard and pointer did not plug in: " + ready;
}

SwaySession::~SwaySession() {
  program_.reset();
  if (inputTo_ != -1) close(inputTo_);
  if (inputFrom_ != -1) close(inputFrom_);
  if (inputPid_ > 0) {
    kill(-inputPid_, SIGKILL);
    waitpid(inputPid_, nullptr, 0);
  }
  sway_.reset();
  if (!dir_.empty()) {
    std::error_code error;
    std::filesystem::remove_all(dir_, error);
  }
}

std::vector<std::string> SwaySession::asUser(const std::vector<std::string>& argv,
                                             const Environment& env) const {
  const std::string user = std::to_string(uid_);
  std::vector<std::string> full = {"env",
                                   "-i",
                                   "PATH=/usr/bin:/bin",
                                   "HOME=" + dir_ + "/home",
                                   "XDG_RUNTIME_DIR=" + dir_ + "/runtime",
                                   "LANG=C.UTF-8"};
  const std::string display = EntryNamed(dir_ + "/runtime", "wayland-", ".lock");
  if (!display.empty()) full.push_back("WAYLAND_DISPLAY=" + display);
  full.insert(full.end(), env.begin(), env.end());
  for (const auto& part : {std::string("setpriv"), "--reuid=" + user, "--regid=" + user,
                           std::string("--clear-groups")})
    full.push_back(part);
  full.insert(full.end(), argv.begin(), argv.end());
  return full;
}

CommandResult SwaySession::run(const std::vector<std::string>& argv) const {
  return runCommand(asUser(argv), {}, 10s);
}

std::string SwaySession::handedOver(const std::string& path) const {
  const std::string copy = dir_ + "/bin/" + std::filesystem::path(path).filename().string();
  std::error_code error;
  std::filesystem::copy_file(path, copy, std::filesystem::copy_options::overwrite_existing, error);
  if (!error) chmod(copy.c_str(), 0755);
  return error ? path : copy;
}

void SwaySession::start(const std::vector<std::string>& argv, const Environment& env) {
  std::vector<std::string> command = {"sh", "-c", "exec \"$0\" \"$@\" 2>>\"$ZERNIKS_ERRORS\""};
  command.insert(command.end(), argv.begin(), argv.end());
  if (!argv.empty() && argv.front().starts_with('/')) command[3] = handedOver(argv.front());
  Environment full = env;
  full.push_back("ZERNIKS_ERRORS=" + dir_ + "/home/errors");
  program_ = std::make_unique<ChildProcess>(asUser(command, full), Environment{});
}

std::optional<int> SwaySession::waitForExit(std::chrono::milliseconds timeout) {
  return program_ ? program_->waitForExit(timeout) : std::nullopt;
}

std::string SwaySession::programErrors() const {
  return ReadFile(dir_ + "/home/errors");
}

std::vector<SwayWindow> SwaySession::windows() const {
  const CommandResult tree = run({"swaymsg", "-s", ipcSocket_, "-t", "get_tree"});
  std::vector<SwayWindow> windows;
  Collect(QJsonDocument::fromJson(QByteArray::fromStdString(tree.out)).object(), windows);
  return windows;
}

std::optional<SwayWindow> SwaySession::waitForWindow(const std::string& title,
                                                     std::chrono::milliseconds timeout) const {
  std::optional<SwayWindow> found;
  waitUntil(
      [&] {
        for (const SwayWindow& window : windows())
          if (window.title == title) found = window;
        return found.has_value();
      },
      timeout, 50ms);
  return found;
}

void SwaySession::closeFocusedWindow() const {
  EXPECT_EQ(run({"swaymsg", "-s", ipcSocket_, "kill"}).status, 0);
}

void SwaySession::input(const std::string& command) {
  const std::string line = command + "\n";
  ASSERT_EQ(write(inputTo_, line.data(), line.size()), static_cast<ssize_t>(line.size()));
  EXPECT_EQ(readLine(inputFrom_, 10s), "ok") << command;
}

std::optional<Screenshot> SwaySession::screenshot(Geometry area) const {
  const std::string region = std::to_string(area.x) + "," + std::to_string(area.y) + " " +
                             std::to_string(area.width) + "x" + std::to_string(area.height);
  const CommandResult shot = run({"grim", "-t", "ppm", "-g", region, "-"});
  if (shot.status != 0) return std::nullopt;
  return Screenshot::fromPpm(shot.out);
}

std::optional<std::string> SwaySession::clipboard() const {
  // Named once rather than built for the call: g++ 16 takes the temporary's destruction, once
  // inlined, for a delete at an offset (-Wfree-nonheap-object).
  static const std::vector<std::string> kPasteClipboard{"wl-paste", "--no-newline"};
  const CommandResult paste = run(kPasteClipboard);
  if (paste.status != 0) return std::nullopt;
  return paste.out;
}

}  // namespace e2e
