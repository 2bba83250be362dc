#!/usr/bin/python3
"""Drives one running Зерникс through every input channel with bad and huge texts; see
bench/input-channels, which starts it. Usage: OPEN_WIDTH=W input_channels.py PID PASTES, W the
main window's outer width with the settings panel open (ui/layout.h's kOpenWidth).

It reads and writes through the accessibility bus (AT-SPI) as a screen reader does, and types,
pastes and clicks through xdotool and xclip as a person does. Times are wall-clock ms.
"""

import os
import random
import subprocess
import sys
import tempfile
import time

# The accessibility bus's helpers, shared with the end-to-end tests.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scripts",
                                "lib"))
import atspi  # noqa: E402
from atspi import Atspi  # noqa: E402

BOX_TITLE = "^Zerniks$"  # the error box's caption: the executable's name
MAIN, VIEWER, TASKS = "Зерникс", "Просмотр", "Задачи"  # as the bus names them
# The tasks window's caption is empty; the bus names it after its button.
X_TITLES = {TASKS: ""}
TEXT = atspi.TEXT  # every field, the combo boxes' own included
ROWS = ["Выключать генерирование после каждых", "Показывать отчет после каждых",
        "Генерировать Super RND после каждых", "Включать генерирование после каждых"]


def application(pid):
    app = atspi.application(pid)
    if app is None:
        sys.exit(f"no program with process id {pid} on the accessibility bus")
    return app


def find(app, window_name, role, name, in_combo):
    """The control of that role and name; in_combo picks a combo box's own field."""
    found = atspi.find(app, window_name, role, name, in_combo)
    # Builds before the tasks window was named after its button gave it its empty caption.
    if found is None and window_name == TASKS:
        found = atspi.find(app, "", role, name, in_combo)
    return found


def text_of(node):
    return atspi.text(node)


def press(app, window_name, name):
    atspi.press(find(app, window_name, atspi.PUSH_BUTTON, name, False))


def xdotool(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True).stdout.split()


def boxes():
    return xdotool("search", "--onlyvisible", "--name", BOX_TITLE)


def rss_mib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    return 0.0


def wait_until(predicate, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if predicate():
            return True
        time.sleep(0.02)
    return False


class Selection:
    """Owns the clipboard or the primary selection through one xclip at a time."""

    def __init__(self):
        self.owners = {}

    def set(self, which, path):
        self.clear(which)
        self.owners[which] = subprocess.Popen(
            ["xclip", "-quiet", "-selection", which, "-i", path],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(0.1)  # until it owns the selection

    def clear(self, which):
        owner = self.owners.pop(which, None)
        if owner is not None:
            owner.kill()
            owner.wait()


def close_boxes(first_seen, quiet=0.5):
    """Answers every box with OK until none has come for `quiet` s; returns how many came."""
    count = 0
    seen = first_seen
    last = time.monotonic()
    while seen or time.monotonic() - last < quiet:
        for box in seen:
            xdotool("windowfocus", "--sync", box, "key", "Return")
            count += 1
            last = time.monotonic()
            # Gone before the next look, else it would be counted twice.
            wait_until(lambda b=box: b not in boxes(), 5)
        seen = boxes()
        if not seen:
            time.sleep(0.02)
    return count


def wait_for_box(started, seconds):
    """The boxes shown and ms from `started` until the first one was mapped; nothing if none."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = boxes()
        if found:
            return found, (time.monotonic() - started) * 1000
    return [], None


def bus_call(pid, control, op, path):
    """Runs the bus call in a process of its own, so that a call the program holds does not
    hold this one; returns the process, which prints its start (monotonic s) and its ms."""
    return subprocess.Popen(
        ["/usr/bin/python3", __file__, "--call", str(pid), control.window, str(int(control.role)),
         control.name, "1" if control.in_combo else "0", op, path],
        stdout=subprocess.PIPE, text=True)


class Control:
    def __init__(self, label, window_name, role, name, in_combo=False, good=None, checked=False,
                 room=None):
        self.label, self.window, self.role, self.name, self.in_combo = (
            label, window_name, role, name, in_combo)
        self.good = good  # a text the user may type there, set before each case
        self.room = good if room is None else room  # a good text with room to add to
        self.checked = checked  # its change handler checks the text
        self.node = None

    def reset(self):
        if self.good is None:
            return
        if text_of(self.node) != self.good:
            atspi.set_text(self.node, self.good)
        wait_until(lambda: text_of(self.node) == self.good, 3)
        close_boxes(boxes())

    def make_room(self):
        if text_of(self.node) != self.room:
            atspi.set_text(self.node, self.room)
            wait_until(lambda: text_of(self.node) == self.room, 3)
        close_boxes(boxes(), quiet=0.1)

    def resolve(self, app):
        self.node = find(app, self.window, self.role, self.name, self.in_combo)
        if self.node is None:
            sys.exit(f"no {self.role} \"{self.name}\" in \"{self.window}\"")
        return self


def one_call(args):
    pid, window_name, role, name, in_combo, op, path = args
    app = application(int(pid))
    node = find(app, window_name, int(role), name, in_combo == "1")
    with open(path, encoding="utf-8") as payload:
        text = payload.read()
    print(time.monotonic(), flush=True)
    print(atspi.set_text(node, text) if op == "set" else atspi.insert_text(node, text), flush=True)


def deliver(pid, app, control, channel, path, selection):
    """Sends the text through the channel; returns (start, bus call process or None)."""
    if channel in ("bus set", "bus insert"):
        call = bus_call(pid, control, "set" if channel == "bus set" else "insert", path)
        line = call.stdout.readline().split()
        return (float(line[0]) if line else time.monotonic()), call
    node = control.node
    # The keyboard reaches a field through its window; the bus hands it the focus.
    title = X_TITLES.get(control.window, control.window)
    # xdotool's name search also finds a window that merely holds a child of that name.
    # Every condition, not any: a window of the program and of that name.
    frames = [w for w in xdotool("search", "--all", "--onlyvisible", "--pid", str(pid),
                                 "--name", f"^{title}$")
              if subprocess.run(["xdotool", "getwindowname", w], capture_output=True,
                                text=True).stdout.rstrip("\n") == title]
    if frames:
        xdotool("windowactivate", "--sync", frames[0])
    if channel != "middle click":
        Atspi.Component.grab_focus(node)
        time.sleep(0.05)
        if not node.get_state_set().contains(Atspi.StateType.FOCUSED):
            return None, None  # the keyboard cannot reach it
    if channel == "middle click":
        selection.set("primary", path)
        box = Atspi.Component.get_extents(node, Atspi.CoordType.SCREEN)
        xdotool("mousemove", "--sync", str(box.x + box.width // 2), str(box.y + box.height // 2))
        started = time.monotonic()
        xdotool("click", "2")
        return started, None
    if channel == "paste":
        selection.set("clipboard", path)
        xdotool("key", "ctrl+a")
        started = time.monotonic()
        xdotool("key", "ctrl+v")
        return started, None
    if channel == "menu":
        # A right-click on the text, then the menu's Paste by its key (&Paste in English).
        selection.set("clipboard", path)
        xdotool("key", "ctrl+a")
        box = Atspi.Component.get_extents(node, Atspi.CoordType.SCREEN)
        xdotool("mousemove", str(box.x + box.width // 2), str(box.y + box.height // 2),
                "click", "3")
        time.sleep(0.2)  # the menu up
        started = time.monotonic()
        xdotool("key", "p")
        return started, None
    # The keyboard: one key that is no digit, over the whole text.
    xdotool("key", "ctrl+a")
    started = time.monotonic()
    xdotool("type", "z")
    return started, None


def run_case(pid, app, control, channel, path, selection, reset=True, quiet=0.5):
    if reset:
        control.reset()
    before = rss_mib(pid)
    started, call = deliver(pid, app, control, channel, path, selection)
    if started is None:
        return {"kept": "no focus", "boxes": None, "call_ms": None, "box_ms": None,
                "rss": before, "rss_before": before}
    # A field whose change handler checks the text may take a while to show its box.
    found, box_ms = wait_for_box(started, 4.0 if control.checked else 0.7)
    count = close_boxes(found, quiet)
    call_ms = None
    if call is not None:
        out = call.communicate(timeout=60)[0].split()
        call_ms = int(out[0]) if out else None
    kept = Atspi.Text.get_character_count(control.node)
    return {"kept": kept, "boxes": count, "call_ms": call_ms, "box_ms": box_ms,
            "rss": rss_mib(pid), "rss_before": before}


# Ctrl+V of another program's clipboard, its Paste from a field's menu, the middle button's
# primary selection, a reader's text.
LEVEL_CHANNELS = ["paste", "menu", "middle click", "bus set", "bus insert"]
LEVEL_CONTROLS = ("main Edit", "main ComboBox", "viewer Edit1")


def level_run(pid, app, takers, channel, pastes, megabyte, payload, selection):
    """RSS after each paste of a 1 MB text through the channel, each into the next control in
    turn, each text the last one with another character changed in the part a field keeps (a
    text mended and pasted again); the boxes a paste brings are closed with Enter before memory
    is read."""
    rss = []
    for number in range(pastes):
        control = takers[number % len(takers)]
        at = rng_position(number, channel)
        text = megabyte[:at] + "#" + megabyte[at + 1:]
        # The middle button and an insertion add to the text: the field needs room for them.
        if channel in ("middle click", "bus insert"):
            control.make_room()
        result = run_case(pid, app, control, channel, payload("memory", text), selection,
                          reset=False, quiet=0.1)
        rss.append(result["rss"])
        wanted = 1 if control.checked else 0
        if result["boxes"] != wanted or result["kept"] in (0, "no focus"):
            print(f"  {channel} into {control.label}: kept {result['kept']} characters, "
                  f"{result['boxes']} boxes", flush=True)
    return rss


def rng_position(number, channel):
    """Where the nth paste of the channel changes its megabyte: inside a full field's text."""
    return (number * 7919 + len(channel) * 104729) % 32767


def fmt(value, width, digits=0):
    if value is None:
        return "-".rjust(width)
    return f"{value:{width}.{digits}f}" if isinstance(value, float) else str(value).rjust(width)


def main():
    if sys.argv[1] == "--call":
        one_call(sys.argv[2:])
        return
    pid, pastes = int(sys.argv[1]), int(sys.argv[2])
    app = application(pid)
    work = tempfile.mkdtemp()
    rng = random.Random(1)

    def payload(name, text):
        path = os.path.join(work, name)
        with open(path, "w", encoding="utf-8") as out:
            out.write(text)
        return path

    junk = rng.randbytes(1 << 20).decode("utf-8", errors="replace").replace("\0", "\ufffd")
    payloads = {
        "digits 100 000": payload("digits", "1" * 100000),
        "junk 1 MB": payload("junk", junk),
        "text 1 MB": payload("text", ("Зерникс abc " * 100000)[: 1 << 20]),
        "text 10 MB": payload("text10", ("abcdefghij" * (1 << 20))),
    }
    selection = Selection()

    # Everything in view and reachable: the settings panel open, a number drawn so that
    # History shows the viewer, the tasks window shown.
    main_frame = xdotool("search", "--onlyvisible", "--name", f"^{MAIN}$")[0]
    press(app, MAIN, "Options")
    wait_until(lambda: int(dict(l.split("=") for l in subprocess.run(
        ["xdotool", "getwindowgeometry", "--shell", main_frame], capture_output=True,
        text=True).stdout.split())["WIDTH"]) >= int(os.environ["OPEN_WIDTH"]), 6)
    digits = Control("main Edit2 digits", MAIN, TEXT, "Кол-во знаков", good="3",
                     checked=True).resolve(app)
    atspi.set_text(digits.node, "3")
    wait_until(lambda: text_of(digits.node) == "3", 3)
    press(app, MAIN, "Generate")
    wait_until(lambda: text_of(find(app, MAIN, atspi.LABEL, "Прогенерировано", False)) != "", 10)
    press(app, MAIN, "Stop")
    press(app, MAIN, "Хронология")
    wait_until(lambda: atspi.windows(app, VIEWER) and xdotool(
        "search", "--onlyvisible", "--name", f"^{VIEWER}$"), 5)
    press(app, MAIN, "Задачи")
    time.sleep(0.5)

    controls = [
        Control("main Edit1 speed", MAIN, TEXT, "Скорость (1-100)", good="50"),
        digits,
        Control("main Edit5 Super RND", MAIN, TEXT, "Super RND", good=""),
        Control("main ComboBox1 method", MAIN, TEXT, "Способ", True, good="По установке",
                room=""),
        Control("viewer Edit3 disabled", VIEWER, TEXT, "Всего сгенерированно"),
        Control("viewer Edit1 entry", VIEWER, TEXT, "Ноmер нужного числа", good="1",
                checked=True),
        Control("viewer Edit2 read-only", VIEWER, TEXT, "Случайное число"),
        Control("viewer Edit4 read-only", VIEWER, TEXT, "Способ"),
        Control("viewer Edit5 read-only", VIEWER, TEXT, "Секунд прошло"),
    ]
    for number, row in enumerate(ROWS):
        controls.append(Control(f"tasks Edit{[1, 3, 5, 2][number]}", TASKS, TEXT, row, good=""))
        controls.append(Control(f"tasks ComboBox{number + 1}", TASKS, TEXT, row, True, good=""))
    for control in controls:
        control.resolve(app)
    only = os.environ.get("CONTROLS")
    if only:
        controls = [c for c in controls if any(part in c.label for part in only.split(","))]

    sections = os.environ.get("SECTIONS", "table,texts,memory").split(",")
    header = f"{'channel':13} {'kept':>6} {'boxes':>5} {'call ms':>8} {'box ms':>7}"

    def row(result):
        return (f"{fmt(result['kept'], 6)} {fmt(result['boxes'], 5)} "
                f"{fmt(result['call_ms'], 8)} {fmt(result['box_ms'], 7)}")

    if "table" in sections:
        print("Every control, junk 1 MB over its whole text (the keyboard: one 'z')")
        print(f"{'control':26} {header}   RSS MiB")
        for control in controls:
            for channel in ["keyboard", "paste", "menu", "middle click", "bus set", "bus insert"]:
                result = run_case(pid, app, control, channel, payloads["junk 1 MB"], selection)
                print(f"{control.label:26} {channel:13} {row(result)}   {result['rss']:.1f}",
                      flush=True)
        print()

    if "texts" in sections:
        print("The digits field, each text over its whole text")
        print(f"{'text':16} {header}")
        for name, path in payloads.items():
            for channel in ["paste", "bus set"]:
                result = run_case(pid, app, digits, channel, path, selection)
                print(f"{name:16} {channel:13} {row(result)}", flush=True)
        print()

    if "memory" in sections:
        # The main window's fields and method box and the viewer's entry: the warm-up pastes
        # once into each, then each channel in turn pastes into each of them in turn.
        takers = [c for c in controls if c.label.startswith(LEVEL_CONTROLS)]
        channels = [c for c in LEVEL_CHANNELS
                    if c in os.environ.get("CHANNELS", ",".join(LEVEL_CHANNELS)).split(",")]
        print(f"Resident memory (MiB) after {len(takers)} warm-up pastes by Ctrl+V, then after "
              f"each {pastes} pastes of a 1 MB text, one character changed each time, by each "
              f"channel in turn, into the {len(takers)} fields in turn")
        megabyte = "".join(rng.choices("abcdefghijklmnopqrstuvwxyzЗерникс ", k=1 << 20))
        warm = level_run(pid, app, takers, "paste", len(takers), megabyte, payload,
                         selection)[-1]
        columns = {}
        before = warm
        for channel in channels:
            columns[channel] = [before] + level_run(pid, app, takers, channel, pastes, megabyte,
                                                   payload, selection)
            before = columns[channel][-1]
        print(f"{'pastes':>8} " + " ".join(f"{channel:>12}" for channel in channels))
        step = max(1, pastes // 5)
        for mark in sorted({*range(0, pastes + 1, step), pastes}):
            print(f"{mark:>8} " + " ".join(f"{columns[c][mark]:12.1f}" for c in channels))
        print(f"{'highest':>8} " + " ".join(f"{max(columns[c]):12.1f}" for c in channels))
        total = pastes * len(channels)
        highest = max(max(column) for column in columns.values())
        print(f"after the warm-up {warm:.1f} MiB; after {total} pastes more {before:.1f} MiB, "
              f"growth {before - warm:+.1f} MiB; highest {highest - warm:+.1f} MiB")
    selection.clear("clipboard")
    selection.clear("primary")

main()
