#include "screen_reader.h"

#include <sstream>

namespace e2e {
namespace {

std::string unescaped(std::string_view text) {
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      plain += text[i];
      continue;
    }
    const char next = text[++i];
    plain += next == 't' ? '\t' : next == 'n' ? '\n' : next;
  }
  return plain;
}

std::vector<std::string> split(const std::string& line, char separator) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  for (std::string field; std::getline(in, field, separator);) fields.push_back(field);
  if (!line.empty() && line.back() == separator) fields.emplace_back();
  return fields;
}

std::vector<std::string> controlArgs(ControlPath control) {
  return {std::string(control.window), std::to_string(static_cast<int>(control.role)),
          std::string(control.name)};
}

}  // namespace

std::ostream& operator<<(std::ostream& out, Role role) {
  switch (role) {
    case Role::Alert:
      return out << "alert";
    case Role::CheckBox:
      return out << "check box";
    case Role::ComboBox:
      return out << "combo box";
    case Role::Dialog:
      return out << "dialog";
    case Role::Filler:
      return out << "filler";
    case Role::Frame:
      return out << "frame";
    case Role::Image:
      return out << "image";
    case Role::Label:
      return out << "label";
    case Role::List:
      return out << "list";
    case Role::ListItem:
      return out << "list item";
    case Role::Panel:
      return out << "panel";
    case Role::PushButton:
      return out << "push button";
    case Role::Separator:
      return out << "separator";
    case Role::StatusBar:
      return out << "status bar";
    case Role::Text:
      return out << "text";
    case Role::Notification:
      return out << "notification";
  }
  return out << "role " << static_cast<int>(role);
}

std::ostream& operator<<(std::ostream& out, const AccessibleNode& node) {
  out << std::string(static_cast<size_t>(node.depth) * 2, ' ') << node.role << " \"" << node.name
      << "\"" << (node.showing ? "" : " (not showing)");
  if (!node.text.empty()) out << " text \"" << node.text << "\"";
  for (const std::string& label : node.labels) out << " labelled by \"" << label << "\"";
  return out;
}

CommandResult ScreenReader::run(const std::vector<std::string>& args) const {
  std::vector<std::string> argv{"/usr/bin/python3", ZERNIKS_SCREEN_READER, std::to_string(pid_)};
  argv.insert(argv.end(), args.begin(), args.end());
  return runCommand(argv, env_, std::chrono::seconds(30));
}

std::vector<AccessibleNode> ScreenReader::tree() const {
  return parsedTree(run({"tree"}));
}

std::vector<AccessibleNode> ScreenReader::tree(std::string_view window) const {
  return parsedTree(run({"tree", std::string(window)}));
}

std::vector<AccessibleNode> ScreenReader::parsedTree(const CommandResult& result) {
  std::vector<AccessibleNode> nodes;
  std::istringstream lines(result.out);
  std::string window;
  for (std::string line; std::getline(lines, line);) {
    const std::vector<std::string> fields = split(line, '\t');
    if (fields.size() != 6) continue;
    AccessibleNode node;
    node.depth = std::stoi(fields[0]);
    node.role = static_cast<Role>(std::stoi(fields[1]));
    node.name = unescaped(fields[2]);
    node.showing = fields[3] == "1";
    node.text = unescaped(fields[4]);
    if (!fields[5].empty())
      for (const std::string& label : split(fields[5], '|'))
        node.labels.push_back(unescaped(label));
    if (node.depth == 0) window = node.name;
    node.window = window;
    nodes.push_back(std::move(node));
  }
  return nodes;
}

std::optional<std::string> ScreenReader::text(ControlPath control) const {
  std::vector<std::string> args{"text"};
  for (std::string& arg : controlArgs(control)) args.push_back(std::move(arg));
  const CommandResult result = run(args);
  if (result.status != 0) return std::nullopt;
  return unescaped(result.out.substr(0, result.out.find('\n')));
}

std::optional<std::chrono::milliseconds> ScreenReader::press(ControlPath control) const {
  std::vector<std::string> args{"press"};
  for (std::string& arg : controlArgs(control)) args.push_back(std::move(arg));
  const CommandResult result = run(args);
  if (result.status != 0) return std::nullopt;
  return std::chrono::milliseconds(std::stoi(result.out));
}

bool ScreenReader::setText(ControlPath control, std::string_view text) const {
  std::vector<std::string> args{"set-text"};
  for (std::string& arg : controlArgs(control)) args.push_back(std::move(arg));
  args.emplace_back(text);
  return run(args).status == 0;
}

std::optional<std::chrono::milliseconds> ScreenReader::edit(ControlPath control, Edit how,
                                                            std::string_view text) const {
  std::vector<std::string> args{how == Edit::Set ? "set-text" : "insert-text"};
  for (std::string& arg : controlArgs(control)) args.push_back(std::move(arg));
  args.emplace_back(text);
  const CommandResult result = run(args);
  if (result.status != 0) return std::nullopt;
  return std::chrono::milliseconds(std::stoi(result.out));
}

bool ScreenReader::selectRow(ControlPath control, int row) const {
  std::vector<std::string> args{"select-row"};
  for (std::string& arg : controlArgs(control)) args.push_back(std::move(arg));
  args.push_back(std::to_string(row));
  return run(args).status == 0;
}

}  // namespace e2e
