// Qt's own reading of a command line, for the test that holds our list of Qt's options
// against it. Builds a QApplication from the arguments and prints, one a line, those Qt left
// in argv. With --candidates alone it prints instead every string in the Qt libraries this
// process has loaded (the platform plugin's among them) that is spelled like an option, so
// an option a newer Qt adds shows up there.
#include <link.h>

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

int AddQtLibrary(dl_phdr_info* info, size_t /*size*/, void* data) {
  const std::string path = info->dlpi_name ? info->dlpi_name : "";
  if (path.find("libQt6") != std::string::npos || path.find("/qt6/plugins/") != std::string::npos)
    static_cast<std::vector<std::string>*>(data)->push_back(path);
  return 0;
}

// "-name", "--name" or "-name=", as Qt's sources spell the options they compare against.
std::set<std::string> OptionLikeStrings(const std::vector<std::string>& libraries) {
  static const QRegularExpression optionLike(QStringLiteral("^--?([a-z][a-z0-9]+)=?$"));
  std::set<std::string> names;
  for (const std::string& path : libraries) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) continue;
    for (const QByteArray& piece : file.readAll().split('\0')) {
      const auto match = optionLike.match(QString::fromLatin1(piece));
      if (match.hasMatch()) names.insert(match.captured(1).toStdString());
    }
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
