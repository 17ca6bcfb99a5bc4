#!/usr/bin/env python3
"""Cold starts of velorin-cli and of the window, in CPU time.

Runs `velorin-cli --version`, `char 张`, `chart 2024-02-04T17` and
`evaluate --surname 张 --given 伟` one after another, round after round, and
prints each command's median CPU time (user + system, of the whole process)
as a multiple of `--version`, which costs only loading the program. Then
starts the window offscreen to its first paint (bench_WindowStartBench) as
many times. Builds nothing: it runs the Release build in BUILD_DIR (default
build/).
"""
import os
import re
import statistics
import subprocess
import sys

ROUNDS = int(os.environ.get("ROUNDS", "40"))
COMMANDS = [
    ("--version", ["--version"]),
    ("char 张", ["char", "张"]),
    ("chart 2024-02-04T17", ["chart", "2024-02-04T17"]),
    ("evaluate --surname 张 --given 伟", ["evaluate", "--surname", "张", "--given", "伟"]),
]
CLI_BUDGET_TIMES_VERSION = 2.0
WINDOW_BUDGET_MS = 100.0


def cpu_milliseconds(argv, env=None):
    """CPU time of one run of argv (its own process, waited for with wait4)."""
    process = subprocess.Popen(argv, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env)
    output = process.stdout.read()
    _, status, usage = os.wait4(process.pid, 0)
    process.returncode = os.waitstatus_to_exitcode(status)
    if process.returncode != 0:
        sys.exit(f"{' '.join(argv)} failed with exit code {process.returncode}")
    return (usage.ru_utime + usage.ru_stime) * 1e3, output.decode()


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    build = os.path.abspath(os.environ.get("BUILD_DIR", os.path.join(root, "build")))
    cli = os.path.join(build, "velorin-cli")
    window = os.path.join(build, "bench", "bench_WindowStartBench")
    cache = os.path.join(build, "CMakeCache.txt")
    release = os.path.exists(cache) and "CMAKE_BUILD_TYPE:STRING=Release\n" in open(cache).read()
    if not (release and os.access(cli, os.X_OK) and os.access(window, os.X_OK)):
        sys.exit(f"Needs a Release build with the benchmarks in {build}:\n"
                 "  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release && cmake --build build")

    times = {name: [] for name, _ in COMMANDS}
    for _ in range(ROUNDS):
        for name, arguments in COMMANDS:
            times[name].append(cpu_milliseconds([cli] + arguments)[0])
    paints = []
    for _ in range(max(ROUNDS // 4, 5)):
        _, output = cpu_milliseconds([window], dict(os.environ, QT_QPA_PLATFORM="offscreen"))
        paints.append(float(re.search(r"first paint: ([\d.]+) ms CPU", output).group(1)))

    print("load:", subprocess.run(["uptime"], capture_output=True, text=True).stdout.strip())
    version = statistics.median(times["--version"])
    print(f"velorin-cli cold starts, median CPU time of {ROUNDS} alternating runs each:")
    for name, _ in COMMANDS:
        median = statistics.median(times[name])
        ratio = median / version
        verdict = "" if name == "--version" else (
            f" (target <= {CLI_BUDGET_TIMES_VERSION:g}x): " + ("met" if ratio <= CLI_BUDGET_TIMES_VERSION else "NOT MET"))
        print(f"  {name:34} {median:7.2f} ms = {ratio:5.2f}x --version{verdict}")
    paint = statistics.median(paints)
    print(f"window start to first paint, offscreen, median CPU time of {len(paints)} starts:")
    print(f"  {paint:.1f} ms = {paint / WINDOW_BUDGET_MS:.2f}x the {WINDOW_BUDGET_MS:g} ms budget, "
          f"{paint / version:.1f}x velorin-cli --version: " + ("met" if paint <= WINDOW_BUDGET_MS else "NOT MET"))


if __name__ == "__main__":
    main()
