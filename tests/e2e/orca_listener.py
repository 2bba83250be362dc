#!/usr/bin/python3
"""Runs Orca, the screen reader, with its debug log in LOGFILE and its settings in PREFSDIR.

Usage: orca_listener.py LOGFILE PREFSDIR

Orca is started from here rather than by its own command, whose start-up ends every other
Orca of the user (--replace) or refuses to run beside one: the tests' Orcas run side by side,
each on its own accessibility bus. Braille is off, as on a machine without a braille display.
"""

import sys

from orca import debug

debug.debugLevel = debug.LEVEL_INFO
debug.debugFile = open(sys.argv[1], "w", buffering=1)

from orca import orca  # noqa: E402

manager = orca.getSettingsManager()
manager.activate(sys.argv[2], {"enableBraille": False})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
