#!/usr/bin/python3
"""Reads and drives one program through the accessibility bus (AT-SPI), as a screen reader does.

Usage: screen_reader.py PID COMMAND [ARGS]
  tree [WINDOW]                 every node of the program's windows (or of that one), one a line:
                                depth, role, name, showing (1/0), text, labels (joined by |),
                                separated by tabs; tabs and line feeds in texts shown as \\t, \\n
  text WINDOW ROLE NAME         the text of that control
  press WINDOW ROLE NAME        presses it; prints how long the call took, in ms
  set-text WINDOW ROLE NAME T   sets its text as a reader's editing command does; prints how
                                long the call took, in ms
  insert-text WINDOW ROLE NAME T
                                inserts T at the start of its text; prints the same
  select-row WINDOW ROLE NAME ROW
                                selects a row of the list inside that control (a combo box)
WINDOW is a top-level window's name, ROLE a role by its value in AT-SPI's enumeration
Atspi.Role (61 for TEXT, 43 for PUSH_BUTTON), NAME the control's name; the tree gives roles the
same way. The values stay; the words AT-SPI has for them change, and so do the enumeration's
own names (at-spi2-core 2.56 says "button" and BUTTON where 2.46 said "push button" and
PUSH_BUTTON). Exit status 1 with a message when the control is not there.
"""

import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def application(pid):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def children(node):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield child


def shown_text(node):
    if "Text" not in node.get_interfaces():
        return ""
    return Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))


def labels(node):
    names = []
    for relation in node.get_relation_set():
        if relation.get_relation_type() == Atspi.RelationType.LABELLED_BY:
            for i in range(relation.get_n_targets()):
                names.append(relation.get_target(i).get_name())
    return names


def escaped(text):
    return text.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n")


def print_tree(node, depth):
    showing = node.get_state_set().contains(Atspi.StateType.SHOWING)
    fields = [str(depth), str(int(node.get_role())), node.get_name(), "1" if showing else "0",
              shown_text(node), "|".join(labels(node))]
    print("\t".join(escaped(f) for f in fields))
    for child in children(node):
        print_tree(child, depth + 1)


def find(app, window_name, role, name):
    role = int(role)

    def search(node):
        if int(node.get_role()) == role and node.get_name() == name:
            return node
        for child in children(node):
            found = search(child)
            if found is not None:
                return found
        return None

    for window in children(app):
        if window.get_name() == window_name:
            found = search(window)
            if found is not None:
                return found
    sys.exit(f"no {Atspi.role_get_name(role)} \"{name}\" in the window \"{window_name}\"")


def main():
    pid, command, args = int(sys.argv[1]), sys.argv[2], sys.argv[3:]
    app = application(pid)
    if app is None:
        sys.exit(f"no program with process id {pid} on the accessibility bus")
    if command == "tree":
        for window in children(app):
            if not args or window.get_name() == args[0]:
                print_tree(window, 0)
        return
    control = find(app, *args[:3])
    if command == "text":
        print(escaped(shown_text(control)))
    elif command == "press":
        with warnings.catch_warnings():
            # Deprecated in favour of a call that this AT-SPI's bindings do not offer yet.
            warnings.simplefilter("ignore", DeprecationWarning)
            names = [Atspi.Action.get_action_name(control, i)
                     for i in range(Atspi.Action.get_n_actions(control))]
        started = time.monotonic()
        Atspi.Action.do_action(control, names.index("Press"))
        print(round((time.monotonic() - started) * 1000))
    elif command in ("set-text", "insert-text"):
        started = time.monotonic()
        if command == "set-text":
            Atspi.EditableText.set_text_contents(control, args[3])
        else:
            # The length Qt keeps of the text: in characters, not bytes.
            Atspi.EditableText.insert_text(control, 0, args[3], len(args[3]))
        print(round((time.monotonic() - started) * 1000))
    elif command == "select-row":
        for child in children(control):
            if "Table" in child.get_interfaces():
                Atspi.Table.add_row_selection(child, int(args[3]))
                return
        sys.exit("no list in that control")
    else:
        sys.exit(f"unknown command {command}")


main()
