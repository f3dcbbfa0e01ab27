#!/usr/bin/env python3
"""The game's headless runs timed as whole processes, the way a player or CI starts them.

For each program given (e.g. an older build beside the current one, measured in turns so a
busy machine slows all alike), on one core (taskset), with the data folder where the game
keeps it by default ($XDG_DATA_HOME/wheelchair, a fresh folder on disk for the measurement):
  - every level (`--level N`) and the challenge (`--challenge`): simulated seconds per wall
    second, the fastest of the runs (goal: 1000);
  - start-up: from the program's start to the end of the frame that first shows the chair in
    level 4 (`--max-seconds` just past that frame), the fastest of the runs (goal: 15 ms).

Usage: bench/whole_process.py [--runs N] [--cpu C] PROGRAM [PROGRAM...]
  where PROGRAM is PATH[,content=DIR][,frames=N]: the program, the content it reads (default:
  its own), and its frames from the start to the chair in level 4 (default 38, what
  BM_LevelFirstFrame in bench/headless_level.cpp counts).
"""
import argparse
import json
import os
import shutil
import subprocess
import tempfile
import time

LEVELS = 10
FRAME_SECONDS = 1.0 / 60.0  # the runner's default frame time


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


def parse_program(text):
    path, *options = text.split(",")
    settings = dict(option.split("=", 1) for option in options)
    content = ["--content", settings["content"]] if "content" in settings else []
    # Stopped half a frame past the frame that first shows the chair.
    first_frame = (int(settings.get("frames", 38)) + 0.5) * FRAME_SECONDS
    return path, content, first_frame


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--cpu", type=int, default=2)
    parser.add_argument("programs", nargs="+")
    options = parser.parse_args()
    programs = [parse_program(text) for text in options.programs]
    homes = {p: tempfile.mkdtemp(prefix="wheelchair-data-", dir=os.getcwd()) for p, _, _ in programs}
    cases = [(f"level {n}", ["--level", str(n)]) for n in range(LEVELS)] + [("challenge", ["--challenge"])]
    best = {}
    try:
        for program, content, _ in programs:  # the first run of each checks the content and stamps it
            env = dict(os.environ, XDG_DATA_HOME=homes[program])
            run(program, content + ["--level", "0"], options.cpu, env)
        for name, args in cases + [("start-up", None)]:
            for _ in range(options.runs):
                for program, content, first_frame in programs:
                    env = dict(os.environ, XDG_DATA_HOME=homes[program])
                    what = args if args is not None else ["--level", "4", "--max-seconds", str(first_frame)]
                    wall, simulated = run(program, content + what, options.cpu, env)
                    key = (program, name)
                    if key not in best or wall < best[key][0]:
                        best[key] = (wall, simulated)
    finally:
        for home in homes.values():
            shutil.rmtree(home, ignore_errors=True)
    print(f"load average {os.getloadavg()[0]:.1f}, core {options.cpu}, fastest of {options.runs} runs")
    for name, _ in cases:
        cells = []
        for program, _, _ in programs:
            wall, simulated = best[(program, name)]
            cells.append(f"{simulated / wall:7.0f}x ({wall * 1000:6.1f} ms)" if simulated else "  failed")
        print(f"{name:10s} " + "  ".join(cells))
    print("start-up   " + "  ".join(f"{best[(p, 'start-up')][0] * 1000:7.1f} ms" for p, _, _ in programs))
    print("programs:  " + "  ".join(p for p, _, _ in programs))


if __name__ == "__main__":
    main()
