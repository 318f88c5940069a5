#!/usr/bin/env python3
"""Start-up figures of the program as whole processes: the CPU time (user and system) and the
wall time that one run takes, for the command lines most people run, each the mean of many
runs. Given a second program (an older build), the two run in pairs, A then B, round after
round, so that whatever else the machine does touches both alike.

Usage: bench/startup_time.py [PROGRAM] [OTHER_PROGRAM] [--rounds N] [--runs N]
       (PROGRAM defaults to build/release/gyrelith)
"""
import argparse
import os
import resource
import subprocess
import sys
import tempfile
import time

COMMANDS = [
    ("--version", ["--version"]),
    ("20-ring SVG", ["--rings", "20", "--seed", "1", "--export", "{dir}/maze.svg"]),
    ("20-ring JSON", ["--rings", "20", "--seed", "1", "--json", "{dir}/maze.json"]),
    ("20-ring PNG", ["--rings", "20", "--seed", "1", "--export", "{dir}/maze.png"]),
]


def run_many(program, args, runs):
    """CPU and wall milliseconds a run, over runs runs of program with args."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.perf_counter()
    for _ in range(runs):
        subprocess.run([program] + args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       check=True)
    wall = time.perf_counter() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    return cpu * 1000 / runs, wall * 1000 / runs


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("program", nargs="?", default="build/release/gyrelith")
    parser.add_argument("other", nargs="?")
    parser.add_argument("--rounds", type=int, default=10)
    parser.add_argument("--runs", type=int, default=20, help="runs of a command in a round")
    options = parser.parse_args()
    programs = [os.path.realpath(options.program)]
    if options.other:
        programs.append(os.path.realpath(options.other))
    for program in programs:
        if not os.access(program, os.X_OK):
            sys.exit(f"no program {program}: build it first (scripts/run --version)")
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    os.environ.update(env)
    with tempfile.TemporaryDirectory() as scratch:
        totals = {}
        for _ in range(options.rounds):
            for name, args in COMMANDS:
                args = [a.format(dir=scratch) for a in args]
                for program in programs:
                    cpu, wall = run_many(program, args, options.runs)
                    total = totals.setdefault((name, program), [0.0, 0.0])
                    total[0] += cpu
                    total[1] += wall
        runs = options.rounds * options.runs
        print(f"mean of {runs} runs a figure, {options.rounds} rounds"
              + (" in pairs" if len(programs) > 1 else ""))
        for name, _ in COMMANDS:
            figures = []
            for program in programs:
                cpu, wall = (t / options.rounds for t in totals[(name, program)])
                figures.append(f"{cpu:7.2f} ms cpu {wall:7.2f} ms wall")
            line = f"{name:14} " + "   |   ".join(figures)
            if len(programs) > 1:
                a = totals[(name, programs[0])][0]
                b = totals[(name, programs[1])][0]
                line += f"   cpu {a / b:.2f}x of the second"
            print(line)
        print("programs: " + "  |  ".join(programs))


if __name__ == "__main__":
    main()
