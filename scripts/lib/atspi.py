"""The program's windows as a screen reader reaches them on the accessibility bus (AT-SPI):
finding the program, its windows and controls, reading their texts, pressing and writing.
Shared by the end-to-end tests' client (tests/e2e/screen_reader.py) and the benchmarks
(bench/input_channels.py); it drives nothing by itself.

Roles are compared by their values in AT-SPI's enumeration (AtspiRole): the values stay, while
the words for them and the enumeration's own names change (at-spi2-core 2.56 says "button" and
BUTTON where 2.46 said "push button" and PUSH_BUTTON), so a name that one release lacks must
not stop a script on another.
"""

import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

COMBO_BOX = 11
LABEL = 29
PUSH_BUTTON = 43
TEXT = 61  # every field, a combo box's own included


def application(pid):
    """The program of that process id on the bus, or None."""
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


def windows(app, name):
    """The program's top-level windows of that name."""
    return [window for window in children(app) if window.get_name() == name]


def in_combo(node):
    """Whether the node is a combo box's own field."""
    parent = node.get_parent()
    return parent is not None and int(parent.get_role()) == COMBO_BOX


def find(app, window_name, role, name, combo_field=None):
    """The control of that role (a value, or an Atspi.Role) and name in a window of that name,
    or None. combo_field True picks a combo box's own field, False any other control of the
    name, None either."""
    role = int(role)

    def search(node):
        if (int(node.get_role()) == role and node.get_name() == name
                and (combo_field is None or in_combo(node) == combo_field)):
            return node
        for child in children(node):
            found = search(child)
            if found is not None:
                return found
        return None

    for window in windows(app, window_name):
        found = search(window)
        if found is not None:
            return found
    return None


def text(node):
    """What the control shows as text; "" for one without text."""
    if "Text" not in node.get_interfaces():
        return ""
    return Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))


def labels(node):
    """The names of the controls that label it."""
    names = []
    for relation in node.get_relation_set():
        if relation.get_relation_type() == Atspi.RelationType.LABELLED_BY:
            for i in range(relation.get_n_targets()):
                names.append(relation.get_target(i).get_name())
    return names


def showing(node):
    return node.get_state_set().contains(Atspi.StateType.SHOWING)


def press(node):
    """Presses the control by its Press action, as a reader does; returns the call's ms."""
    with warnings.catch_warnings():
        # Deprecated in favour of a call that Debian 12's AT-SPI bindings do not offer yet.
        warnings.simplefilter("ignore", DeprecationWarning)
        names = [Atspi.Action.get_action_name(node, i)
                 for i in range(Atspi.Action.get_n_actions(node))]
    started = time.monotonic()
    Atspi.Action.do_action(node, names.index("Press"))
    return round((time.monotonic() - started) * 1000)


def set_text(node, new_text):
    """Sets the control's whole text, as a reader's editing command does; returns the call's
    ms."""
    started = time.monotonic()
    Atspi.EditableText.set_text_contents(node, new_text)
    return round((time.monotonic() - started) * 1000)


def insert_text(node, new_text):
    """Inserts the text at the start of the control's; returns the call's ms."""
    started = time.monotonic()
    # The length Qt keeps of the text: in characters, not bytes.
    Atspi.EditableText.insert_text(node, 0, new_text, len(new_text))
    return round((time.monotonic() - started) * 1000)


def select_row(node, row):
    """Selects a row of the list inside the control (a combo box); False when it has none."""
    for child in children(node):
        if "Table" in child.get_interfaces():
            Atspi.Table.add_row_selection(child, row)
            return True
    return False
