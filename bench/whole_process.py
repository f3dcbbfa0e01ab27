#!/usr/bin/env python3
"""The game's headless runs timed as whole processes, the way a player or CI starts them.

For each program given (e.g. an older build beside the current one, measured in turns so a
busy machine slows all alike), on one core (taskset), with the data folder where the game
keeps it by default ($XDG_DATA_HOME/wheelchair, a fresh folder on disk for the measurement):
  - every level (`--level N`) and the challenge (`--challenge`): simulated seconds per wall
    second, the fastest of the runs (goal: 1000);
  - start-up: from the program's start to the end of the frame that first shows the chair in
    level 4 (`--max-seconds` just past that frame), the fastest of the runs (goal: 15 ms).

Usage: bench/whole_process.py [--runs N] [--cpu C] [--content DIR] PROGRAM [PROGRAM...]
"""
import argparse
import json
import os
import shutil
import subprocess
import tempfile
import time

LEVELS = 10
# Frames at 1/60 s from the start to the first frame with the chair in level 4 (the start-up
# benchmark in bench/headless_level.cpp counts them), plus half a frame.
FIRST_FRAME_SECONDS = 22.5 / 60.0


def run(program, args, cpu, env):
    start = time.perf_counter()
    done = subprocess.run(["taskset", "-c", str(cpu), program, "--headless", *args], env=env,
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, check=False)
    wall = time.perf_counter() - start
    simulated = None
    for line in done.stdout.splitlines():
        if line.startswith('{"event":"exit"'):
            simulated = json.loads(line)["simulated_seconds"]
    return wall, simulated


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--cpu", type=int, default=2)
    parser.add_argument("--content", default=None)
    parser.add_argument("programs", nargs="+")
    options = parser.parse_args()
    extra = ["--content", options.content] if options.content else []
    homes = {p: tempfile.mkdtemp(prefix="wheelchair-data-", dir=os.getcwd()) for p in options.programs}
    cases = [(f"level {n}", ["--level", str(n)]) for n in range(LEVELS)] + [("challenge", ["--challenge"])]
    best = {}
    try:
        for program in options.programs:  # the first run of each checks the content and stamps it
            env = dict(os.environ, XDG_DATA_HOME=homes[program])
            run(program, extra + ["--level", "0"], options.cpu, env)
        for name, args in cases + [("start-up", ["--level", "4", "--max-seconds", str(FIRST_FRAME_SECONDS)])]:
            for _ in range(options.runs):
                for program in options.programs:
                    env = dict(os.environ, XDG_DATA_HOME=homes[program])
                    wall, simulated = run(program, extra + args, options.cpu, env)
                    key = (program, name)
                    if key not in best or wall < best[key][0]:
                        best[key] = (wall, simulated)
    finally:
        for home in homes.values():
            shutil.rmtree(home, ignore_errors=True)
    print(f"load average {os.getloadavg()[0]:.1f}, core {options.cpu}, fastest of {options.runs} runs")
    for name, _ in cases:
        cells = []
        for program in options.programs:
            wall, simulated = best[(program, name)]
            cells.append(f"{simulated / wall:7.0f}x ({wall * 1000:6.1f} ms)" if simulated else "  failed")
        print(f"{name:10s} " + "  ".join(cells))
    print("start-up   " + "  ".join(f"{best[(p, 'start-up')][0] * 1000:7.1f} ms" for p in options.programs))
    print("programs:  " + "  ".join(options.programs))


if __name__ == "__main__":
    main()
