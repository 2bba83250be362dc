#include "listener.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "wait_until.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// What Orca says as it starts, in Russian ("screen reader on").
constexpr std::string_view kOrcaStarted = "Чтение с экрана включено";

bool writeFile(const fs::path& path, const std::string& text) {
  std::ofstream out(path);
  out << text;
  return static_cast<bool>(out);
}

// The Russian locale, made once into the build tree: a bare machine has none, and making it
// takes a second or two.
bool makeLocale(const fs::path& dir, std::string& whyNot) {
  const fs::path made = dir / "ru_RU.UTF-8";
  if (fs::exists(made / "LC_CTYPE")) return true;
  std::error_code ignored;
  fs::create_directories(dir, ignored);
  // Made aside and moved in whole, so that a test running beside this one never sees half.
  const fs::path aside = dir / ("making-" + std::to_string(getpid()));
  const CommandResult result = runCommand(
      {"localedef", "-i", "ru_RU", "-f", "UTF-8", aside.string()}, {}, std::chrono::seconds(60));
  if (result.status != 0) {
    whyNot = "localedef could not make ru_RU.UTF-8: " + result.err;
    return false;
  }
  fs::rename(aside, made, ignored);
  fs::remove_all(aside, ignored);
  return fs::exists(made / "LC_CTYPE");
}

}  // namespace

std::unique_ptr<Listener> Listener::start(const Environment& session, std::string& whyNot,
                                          Failure& failure) {
  failure = Failure::OrcaMissing;
  // Looked for, not imported: importing Orca connects to an accessibility bus.
  if (runCommand({"/usr/bin/python3", "-c",
                  "import importlib.util, sys; sys.exit(not importlib.util.find_spec('orca'))"},
                 {}, 10s)
          .status != 0) {
    whyNot = "Orca is not installed (scripts/install-deps installs orca)";
    return nullptr;
  }
  if (runCommand({"sh", "-c", "command -v speech-dispatcher localedef"}, {}).status != 0) {
    whyNot = "speech-dispatcher or localedef is missing (scripts/install-deps installs them)";
    return nullptr;
  }
  failure = Failure::OrcaMute;
  const CommandResult version = runCommand(
      {"/usr/bin/python3", "-c", "from orca import orca_platform; print(orca_platform.version)"},
      {}, 10s);
  int release = 0;
  try {
    release = std::stoi(version.out);
  } catch (const std::exception&) {
    whyNot = "Orca tells no version: " + version.err;
    return nullptr;
  }
  if (!makeLocale(ZERNIKS_LISTENER_LOCALES, whyNot)) return nullptr;

  std::string pattern = (fs::temp_directory_path() / "zerniks-listener-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    whyNot = "cannot make a directory for the listener";
    return nullptr;
  }
  const fs::path dir = pattern;
  auto listener = std::make_unique<Listener>(
      dir, Environment{"LANG=ru_RU.UTF-8", "LANGUAGE=ru",
                       "LC_ALL=", std::string("LOCPATH=") + ZERNIKS_LISTENER_LOCALES});
  listener->orcaRelease_ = release;

  const fs::path home = dir / "home";
  const fs::path config = dir / "speech-dispatcher";
  fs::create_directories(home);
  fs::create_directories(config / "modules");
  const fs::path spoken = dir / "spoken.txt";
  const fs::path socket = dir / "speech.sock";
  // Without a sound card speech-dispatcher loads no module: ALSA's null device stands in.
  // The module writes each text it is handed to the file, one a line; Russian and English
  // are the languages Orca asks for here.
  const bool written =
      writeFile(home / ".asoundrc", "pcm.!default { type null }\nctl.!default { type null }\n") &&
      writeFile(config / "speechd.conf",
                "AddModule \"file\" \"sd_generic\" \"file.conf\"\n"
                "DefaultModule file\n"
                "LanguageDefaultModule \"ru\" \"file\"\n"
                "AudioOutputMethod \"alsa\"\n") &&
      writeFile(config / "modules" / "file.conf",
                "GenericExecuteSynth \"printf '%s\\\\n' \\'$DATA\\' >> " + spoken.string() +
                    "\"\n"
                    "AddVoice \"ru\" \"MALE1\" \"ru\"\n"
                    "AddVoice \"en\" \"MALE1\" \"en\"\n"
                    "GenericLanguage \"ru\" \"ru\" \"utf-8\"\n"
                    "GenericLanguage \"en\" \"en\" \"utf-8\"\n") &&
      writeFile(spoken, "");
  if (!written) {
    whyNot = "cannot write the listener's settings in " + dir.string();
    return nullptr;
  }

  Environment env = session;
  env.insert(env.end(), listener->locale_.begin(), listener->locale_.end());
  for (const std::string& entry :
       {"HOME=" + home.string(), "XDG_CONFIG_HOME=" + (home / ".config").string(),
        "XDG_DATA_HOME=" + (home / ".local/share").string(),
        "XDG_CACHE_HOME=" + (home / ".cache").string(), "XDG_RUNTIME_DIR=" + home.string(),
        "SPEECHD_ADDRESS=unix_socket:" + socket.string(), std::string("GSETTINGS_BACKEND=memory")})
    env.push_back(entry);

  listener->speech_ = std::make_unique<ChildProcess>(
      std::vector<std::string>{"speech-dispatcher", "-s", "-t", "0", "-C", config.string(), "-c",
                               "unix_socket", "-S", socket.string()},
      env);
  if (!waitUntil([&] { return fs::exists(socket); }, 10s, 20ms)) {
    whyNot = "speech-dispatcher did not open its socket within 10 s";
    return nullptr;
  }
  listener->orca_ = std::make_unique<ChildProcess>(
      std::vector<std::string>{"/usr/bin/python3", ZERNIKS_ORCA_LISTENER,
                               (dir / "orca-debug.txt").string(), (dir / "orca").string()},
      env);
  if (!waitUntil([&] { return listener->heard().find(kOrcaStarted) != std::string::npos; }, 30s,
                 50ms)) {
    whyNot = "Orca said nothing within 30 s; its log is " + (dir / "orca-debug.txt").string();
    listener->dir_.clear();  // kept for a look
    return nullptr;
  }
  return listener;
}

std::string Listener::heard() const {
  std::ifstream in(dir_ / "spoken.txt");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

Listener::~Listener() {
  orca_.reset();
  speech_.reset();
  // ZERNIKS_LISTENER_KEEP keeps Orca's log and what it said, for a look after the test.
  if (std::getenv("ZERNIKS_LISTENER_KEEP") != nullptr) {
    std::cerr << "the listener's files are kept in " << dir_ << '\n';
    return;
  }
  std::error_code ignored;
  if (!dir_.empty()) fs::remove_all(dir_, ignored);
}

}  // namespace e2e
