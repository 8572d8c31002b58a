"""The board's places and sizes for the Python helpers of the end-to-end tests: geometry.py, which
the build writes from the program's own headers and pictures (tools/geometry), in the folder that
E2E_GEOMETRY names (tests/e2e/game.sh sets it). `from board import geometry`."""
import os
import sys

_folder = os.environ.get("E2E_GEOMETRY", "")
if not os.path.isfile(os.path.join(_folder, "geometry.py")):
    raise SystemExit("no geometry.py in E2E_GEOMETRY=%r: build the tests, and run the helper through "
                     "a test script (tests/e2e/game.sh finds the folder)" % _folder)
sys.path.insert(0, _folder)
import geometry  # noqa: E402,F401  (made at build time)

__all__ = ["geometry"]  # what the helpers import from here
