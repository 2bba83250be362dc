// This type runs Orca, the screen reader, for one X display and accessibility bus, in the
// Russian locale, with speech-dispatcher writing every text Orca speaks to a file instead of
// a sound card; and tells what a listener has heard. It does not drive the program.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "child_process.h"

namespace e2e {

class Listener {
 public:
  enum class Failure { OrcaMissing, OrcaMute };
  // Nothing when Orca could not be started; why is in the message, and `failure` says
  // whether Orca is not installed here at all or started and never spoke.
  static std::unique_ptr<Listener> start(const Environment& session, std::string& whyNot,
                                         Failure& failure);

  // The locale Orca speaks in, for the program too: LANG, LANGUAGE and LOCPATH.
  const Environment& localeEnvironment() const { return locale_; }
  // Every text spoken so far, one utterance a line.
  std::string heard() const;
  // Orca's major version (43 on Debian 12, 48 on Debian 13): its releases word some things
  // differently.
  int orcaRelease() const { return orcaRelease_; }

  Listener(std::filesystem::path dir, Environment locale)
      : dir_(std::move(dir)), locale_(std::move(locale)) {}
  ~Listener();
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;

 private:
  std::filesystem::path dir_;
  Environment locale_;
  int orcaRelease_ = 0;
  std::unique_ptr<ChildProcess> speech_;
  std::unique_ptr<ChildProcess> orca_;
};

}  // namespace e2e
