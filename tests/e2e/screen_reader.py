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

import os
import sys

# The accessibility bus's helpers, shared with the benchmarks.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts",
                                "lib"))
import atspi  # noqa: E402


def escaped(text):
    return text.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n")


def print_tree(node, depth):
    fields = [str(depth), str(int(node.get_role())), node.get_name(),
              "1" if atspi.showing(node) else "0", atspi.text(node), "|".join(atspi.labels(node))]
    print("\t".join(escaped(f) for f in fields))
    for child in atspi.children(node):
        print_tree(child, depth + 1)


def main():
    pid, command, args = int(sys.argv[1]), sys.argv[2], sys.argv[3:]
    app = atspi.application(pid)
    if app is None:
        sys.exit(f"no program with process id {pid} on the accessibility bus")
    if command == "tree":
        for window in atspi.children(app):
            if not args or window.get_name() == args[0]:
                print_tree(window, 0)
        return
    window_name, role, name = args[:3]
    control = atspi.find(app, window_name, int(role), name)
    if control is None:
        sys.exit(f"no control of role {role} \"{name}\" in the window \"{window_name}\"")
    if command == "text":
        print(escaped(atspi.text(control)))
    elif command == "press":
        print(atspi.press(control))
    elif command == "set-text":
        print(atspi.set_text(control, args[3]))
    elif command == "insert-text":
        print(atspi.insert_text(control, args[3]))
    elif command == "select-row":
        if not atspi.select_row(control, int(args[3])):
            sys.exit("no list in that control")
    else:
        sys.exit(f"unknown command {command}")


main()
