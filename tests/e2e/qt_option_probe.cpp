// Qt's own reading of a command line, for the test that holds our list of Qt's options
// against it. Builds a QApplication from the arguments and prints, one a line, those Qt left
// in argv. With --candidates alone it prints instead every string in the Qt libraries this
// process has loaded (the platform plugin's among them) that is spelled like an option, and
// every such spelling held in their code, so an option a newer Qt adds shows up there.
#include <link.h>

#include <QApplication>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

int AddQtLibrary(dl_phdr_info* info, size_t /*size*/, void* data) {
  const std::string path = info->dlpi_name ? info->dlpi_name : "";
  if (path.find("libQt6") != std::string::npos || path.find("/qt6/plugins/") != std::string::npos)
    static_cast<std::vector<std::string>*>(data)->push_back(path);
  return 0;
}

// "name" when the piece reads "-name", "--name" or "-name=", as Qt's sources spell the options
// they compare against: a lower-case letter, then lower-case letters and digits.
std::optional<std::string_view> OptionName(std::string_view piece) {
  piece.remove_prefix(piece.starts_with("--") ? 2 : piece.starts_with('-') ? 1 : 0);
  if (piece.ends_with('=')) piece.remove_suffix(1);
  if (piece.size() < 2 || !std::islower(static_cast<unsigned char>(piece.front()))) return {};
  for (const char c : piece)
    if (!std::islower(static_cast<unsigned char>(c)) &&
        !std::isdigit(static_cast<unsigned char>(c)))
      return {};
  return piece;
}

// The option names among the library's strings.
void AddNamesInStrings(std::string_view bytes, std::set<std::string>& names) {
  while (!bytes.empty()) {
    const auto end = bytes.find('\0');
    const std::string_view piece = bytes.substr(0, end);
    if (piece.starts_with('-'))
      if (const auto name = OptionName(piece)) names.emplace(*name);
    if (end == std::string_view::npos) break;
    bytes.remove_prefix(end + 1);
  }
}

// An option eight bytes long with its dash, such as "-display", may be held in no string at
// all: the xcb platform of Qt 6.8 and 6.11 (not 6.4's) compares it as one 64-bit number, which
// g++ loads with x86-64's movabs (a REX.W prefix, B8 plus the register, then the number's
// eight bytes), so the spelling stands in the code itself.
void AddNamesInImmediates(std::string_view bytes, std::set<std::string>& names) {
  constexpr std::size_t kSpelling = 8;
  for (std::size_t i = 0; i + 2 + kSpelling <= bytes.size(); ++i) {
    const auto rex = static_cast<unsigned char>(bytes[i]);
    const auto opcode = static_cast<unsigned char>(bytes[i + 1]);
    if ((rex & 0xf8U) != 0x48U || (opcode & 0xf8U) != 0xb8U || bytes[i + 2] != '-') continue;
    if (const auto name = OptionName(bytes.substr(i + 2, kSpelling))) names.emplace(*name);
  }
}

std::set<std::string> OptionLikeStrings(const std::vector<std::string>& libraries) {
  std::set<std::string> names;
  for (const std::string& path : libraries) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    std::string bytes(static_cast<std::size_t>(std::max<std::streamoff>(file.tellg(), 0)), '\0');
    file.seekg(0);
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    AddNamesInStrings(bytes, names);
    AddNamesInImmediates(bytes, names);
  }
  return names;
}

}  // namespace

int main(int argc, char** argv) {
  const bool listCandidates = argc == 2 && std::strcmp(argv[1], "--candidates") == 0;
  int qtArgc = listCandidates ? 1 : argc;
  QApplication app(qtArgc, argv);
  if (listCandidates) {
    std::vector<std::string> libraries;
    dl_iterate_phdr(AddQtLibrary, &libraries);
    for (const std::string& name : OptionLikeStrings(libraries)) std::printf("%s\n", name.c_str());
    return 0;
  }
  for (int i = 1; i < qtArgc; ++i) std::printf("%s\n", argv[i]);
  return 0;
}
