#!/usr/bin/env python3
"""Measures the grade limits' reference times: the autopilot's clean run of every level on each
difficulty, at the game's default frame time, rounded up to a tenth of a second.

    python3 tools/levels/measure_reference.py [--wheelchair build/apps/wheelchair/wheelchair]

It prints REFERENCE_SECONDS for generate_levels.py; run the generator again after pasting it.
A level the autopilot does not finish cleanly (a death, or no finish) is an error.
"""

import argparse
import json
import math
import os
import shutil
import subprocess
import sys
import tempfile

LEVELS = 10


def clean_run(program, level, difficulty):
    data = tempfile.mkdtemp(prefix="wheelchair-reference-")
    try:
        out = subprocess.run([program, "--data-dir", data, "--level", str(level), "--difficulty", difficulty,
                              "--max-seconds", "300"], capture_output=True, text=True, check=False)
    finally:
        shutil.rmtree(data, ignore_errors=True)
    events = [json.loads(line) for line in out.stdout.splitlines() if line.startswith("{")]
    deaths = [e for e in events if e["event"] == "player_death"]
    done = [e for e in events if e["event"] == "level_completed"]
    if deaths or len(done) != 1:
        sys.exit("level %d on %s: %d deaths, %d finishes" % (level, difficulty, len(deaths), len(done)))
    return done[0]["time"]


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--wheelchair", default=os.path.join(root, "build", "apps", "wheelchair", "wheelchair"))
    args = parser.parse_args()
    rows = []
    for level in range(LEVELS):
        easy, hard = (math.ceil(clean_run(args.wheelchair, level, d) * 10 - 1e-6) / 10 for d in ("Easy", "Hard"))
        rows.append("(%.1f, %.1f)" % (easy, hard))
    print("REFERENCE_SECONDS = [")
    for i in range(0, LEVELS, 5):
        print("    " + ", ".join(rows[i:i + 5]) + ",")
    print("]")


if __name__ == "__main__":
    main()
