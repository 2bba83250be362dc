#!/usr/bin/python3
"""Runs Orca, the screen reader, with its debug log in LOGFILE and its settings in PREFSDIR.

Usage: orca_listener.py LOGFILE PREFSDIR

Orca is started from here rather than by its own command, whose start-up ends every other
Orca of the user (--replace) or refuses to run beside one: the tests' Orcas run side by side,
each on its own accessibility bus. Braille is off, as on a machine without a braille display.
The steps are those of Orca's own command, which differ by release: the settings are set up
first, and only then does Orca's main module run. Orca's modules are imported in the order
that command imports them: another order runs into a cycle among them (Orca 48).
"""

import importlib.util
import sys

from orca import debug

debug.debugLevel = debug.LEVEL_INFO
debug.debugFile = open(sys.argv[1], "w", buffering=1)


def has_module(name):
    return importlib.util.find_spec(f"orca.{name}") is not None


def set_up_settings(prefs_dir):
    if not has_module("settings_manager"):
        # Orca 51 (Debian testing) keeps its settings in GSettings (the listener's are in
        # memory) and takes a value for this run only through its registry.
        from orca import debugging_tools_manager  # noqa: F401
        from orca import gsettings_registry

        gsettings_registry.get_registry().set_runtime_value("braille", "enabled", False)
        return
    if has_module("debugging_tools_manager"):
        # Orca 48 (Debian 13): the settings module hands out its manager, in snake case.
        from orca import debugging_tools_manager  # noqa: F401
        from orca import script_manager  # noqa: F401
        from orca import settings_manager

        manager = settings_manager.get_manager()
        manager.activate(prefs_dir, {"enableBraille": False})
        sys.path.insert(0, manager.get_prefs_dir())
        return
    # Orca 43 (Debian 12): the main module hands it out.
    from orca import orca

    manager = orca.getSettingsManager()
    manager.activate(prefs_dir, {"enableBraille": False})
    sys.path.insert(0, manager.getPrefsDir())


set_up_settings(sys.argv[2])

from orca import orca  # noqa: E402

sys.exit(orca.main())
