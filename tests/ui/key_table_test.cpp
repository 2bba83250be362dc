// The key tables a user reads, the README's and the manual page's, against the keys the windows
// act on: those bound to each window and those its controls tell a screen reader (Enter and the
// viewer's Up and Down, which the windows take themselves). A key bound, renamed or dropped in
// one place and not in the others fails here.
#include <QFile>
#include <QKeySequence>
#include <QRegularExpression>
#include <QStringList>
#include <map>
#include <set>
#include <string>

#include "platform/widgets/shortcuts.h"
#include "windows_fixture.h"

namespace {

using KeyTableTest = WindowsTest;

// A window's keys by name ("Ctrl+Q"). The tables write Enter for the main keyboard's Return too.
using Keys = std::set<std::string>;
using KeysByWindow = std::map<std::string, Keys>;

std::string Canonical(QKeyCombination key) {
  if (key.key() == Qt::Key_Return) key = QKeyCombination(key.keyboardModifiers(), Qt::Key_Enter);
  return QKeySequence(key).toString(QKeySequence::PortableText).toStdString();
}

// Adds each name of a list ("F5, Enter") to keys; false for a name that is no single key.
bool AddNamed(const QString& names, QKeySequence::SequenceFormat format, Keys& keys) {
  for (const QString& name : names.split(QStringLiteral(", "), Qt::SkipEmptyParts)) {
    const QKeySequence key = QKeySequence::fromString(name.trimmed(), format);
    if (key.count() != 1 || key[0].key() == Qt::Key_unknown) return false;
    keys.insert(Canonical(key[0]));
  }
  return true;
}

QString Read(const char* relativePath) {
  QFile file(QStringLiteral(ZERNIKS_SOURCE_DIR "/") + QString::fromUtf8(relativePath));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << relativePath;
  return QString::fromUtf8(file.readAll());
}

// The windows by the names the tables give them.
const std::map<QString, QStringList> kReadmeWhere = {
    {QStringLiteral("main window"), {QStringLiteral("Form1")}},
    {QStringLiteral("every window"),
     {QStringLiteral("Form1"), QStringLiteral("Form3"), QStringLiteral("Form4"),
      QStringLiteral("Form5"), QStringLiteral("Form6")}},
    {QStringLiteral("viewer"), {QStringLiteral("Form3")}},
    {QStringLiteral("report"), {QStringLiteral("Form4")}},
    {QStringLiteral("About"), {QStringLiteral("Form5")}},
    {QStringLiteral("tasks"), {QStringLiteral("Form6")}},
};
const std::map<QString, QStringList> kManualSections = {
    {QStringLiteral("Main window"), {QStringLiteral("Form1")}},
    {QStringLiteral("Every window"),  // "in the viewer, report, About and tasks windows"
     {QStringLiteral("Form3"), QStringLiteral("Form4"), QStringLiteral("Form5"),
      QStringLiteral("Form6")}},
    {QStringLiteral("History viewer"), {QStringLiteral("Form3")}},
    {QStringLiteral("Report and About windows"),
     {QStringLiteral("Form4"), QStringLiteral("Form5")}},
    {QStringLiteral("Tasks window"), {QStringLiteral("Form6")}},
};

// README.md's table under "### Keys": | key, key | where, where | does |.
KeysByWindow ReadmeKeys() {
  KeysByWindow keys;
  const QStringList lines = Read("README.md").split(u'\n');
  const qsizetype heading = lines.indexOf(QStringLiteral("### Keys"));
  EXPECT_GE(heading, 0) << "README.md has no \"### Keys\"";
  bool inTable = false;
  for (qsizetype i = heading + 1; heading >= 0 && i < lines.size(); ++i) {
    if (!lines[i].startsWith(u'|')) {
      if (inTable) break;
      continue;
    }
    inTable = true;
    const QStringList cells = lines[i].split(u'|');
    if (cells.size() < 4 || cells[1].trimmed() == QStringLiteral("key") ||
        cells[1].startsWith(QStringLiteral("---")))
      continue;
    for (const QString& where : cells[2].split(QStringLiteral(", "))) {
      const auto windows = kReadmeWhere.find(where.trimmed());
      EXPECT_NE(windows, kReadmeWhere.end())
          << "README.md: no window \"" << where.toStdString() << "\"";
      if (windows == kReadmeWhere.end()) continue;
      for (const QString& window : windows->second)
        EXPECT_TRUE(AddNamed(cells[1], QKeySequence::PortableText, keys[window.toStdString()]))
            << "README.md: " << cells[1].toStdString();
    }
  }
  return keys;
}

// The manual page's KEYS: a .SS per window or group of windows, each key's .TP followed by its
// names (.B F1, or .BR F5 ", " Enter).
KeysByWindow ManualKeys() {
  KeysByWindow keys;
  const QStringList lines = Read("data/zerniks.1.in").split(u'\n');
  const qsizetype heading = lines.indexOf(QStringLiteral(".SH KEYS"));
  EXPECT_GE(heading, 0) << "the manual page has no KEYS section";
  const QStringList* windows = nullptr;
  for (qsizetype i = heading + 1; heading >= 0 && i < lines.size(); ++i) {
    const QString& line = lines[i];
    if (line.startsWith(QStringLiteral(".SH "))) break;
    if (line.startsWith(QStringLiteral(".SS "))) {
      const auto section = kManualSections.find(line.mid(4).trimmed());
      EXPECT_NE(section, kManualSections.end()) << "the manual page: " << line.toStdString();
      windows = section == kManualSections.end() ? nullptr : &section->second;
      continue;
    }
    if (line != QStringLiteral(".TP") || !windows || i + 1 >= lines.size()) continue;
    static const QRegularExpression kNames(QStringLiteral(R"(^\.BR? (.*)$)"));
    const QRegularExpressionMatch names = kNames.match(lines[i + 1]);
    EXPECT_TRUE(names.hasMatch()) << "the manual page: " << lines[i + 1].toStdString();
    QString list = names.captured(1);
    list.remove(u'"');
    for (const QString& window : *windows)
      EXPECT_TRUE(AddNamed(list, QKeySequence::PortableText, keys[window.toStdString()]))
          << "the manual page: " << lines[i + 1].toStdString();
  }
  return keys;
}

// What each window acts on: its bindings, and the keys its controls tell a screen reader.
KeysByWindow WindowsKeys() {
  KeysByWindow keys;
  for (QWidget* window :
       std::initializer_list<QWidget*>{Form1, Form2, Form3, Form4, Form5, Form6}) {
    Keys& own = keys[window->objectName().toStdString()];
    for (const QKeyCombination key : platform::KeysBoundIn(window)) own.insert(Canonical(key));
    static const QRegularExpression kDescription(QStringLiteral("^Клавиш[аи] (.+)$"));
    for (QWidget* control : window->findChildren<QWidget*>()) {
      const QRegularExpressionMatch told = kDescription.match(control->accessibleDescription());
      if (!told.hasMatch()) continue;
      EXPECT_TRUE(AddNamed(told.captured(1), QKeySequence::NativeText, own))
          << control->objectName().toStdString() << ": " << told.captured(0).toStdString();
    }
    if (own.empty()) keys.erase(window->objectName().toStdString());
  }
  return keys;
}

TEST_F(KeyTableTest, TheReadmeAndTheManualListEveryWindowsKeysAsTheWindowsTakeThem) {
  const KeysByWindow windows = WindowsKeys();
  ASSERT_EQ(windows.count("Form1"), 1U) << "the main window takes no keys";
  EXPECT_EQ(ReadmeKeys(), windows) << "README.md's table of keys";
  EXPECT_EQ(ManualKeys(), windows) << "the manual page's KEYS";
}

}  // namespace
