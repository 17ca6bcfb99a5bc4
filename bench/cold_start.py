#!/usr/bin/env python3
"""Cold starts of velorin-cli and of the window, in CPU time.

Runs /bin/true (what starting any process costs), `velorin-cli --version`
(loading the program) and every command of velorin-cli one after another,
round after round, and prints each one's median CPU time (user + system, of
the whole process) as a multiple of /bin/true and of `--version`. Then starts
the window offscreen to its first paint (bench_WindowStartBench) as many
times. `favourites list` reads a favourites file of a few names written into a
temporary folder beforehand. Builds nothing: it runs the Release build in
BUILD_DIR (default build/).
"""
import os
import re
import statistics
import subprocess
import sys
import tempfile

ROUNDS = int(os.environ.get("ROUNDS", "40"))
TRUE = "/bin/true"
VERSION = "--version"
BIRTH = "2024-02-04T16:50"
FAVOURITES = ["浩然", "思远", "子涵", "雨桐", "梓萱"]
# Each command the way a parent types it; {db} is the favourites file.
COMMANDS = [
    (VERSION, [VERSION]),
    ("char 张", ["char", "张"]),
    (f"chart {BIRTH}", ["chart", BIRTH]),
    ("evaluate --surname 张 --given 伟", ["evaluate", "--surname", "张", "--given", "伟", "--birth", BIRTH]),
    ("score --surname 张 --given 浩然", ["score", "--surname", "张", "--given", "浩然", "--birth", BIRTH]),
    ("favourites list", ["favourites", "list", "--db", "{db}"]),
    ("sources 浩然", ["sources", "浩然"]),
    ("number81 21", ["number81", "21"]),
    ("starsign 6 1", ["starsign", "6", "1"]),
    ("generate --surname 张 (5,000 names)", ["generate", "--surname", "张", "--birth", BIRTH, "--seed", "1"]),
    ("rank --surname 张 --top 10", ["rank", "--surname", "张", "--birth", BIRTH, "--top", "10"]),
]
# At most this many times `--version`: the commands that only look up and
# print, with everything they carry in read-only arrays.
CLI_BUDGET_TIMES_VERSION = {"char 张": 2.0, f"chart {BIRTH}": 1.5, "evaluate --surname 张 --given 伟": 1.5,
                            "favourites list": 1.5}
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

    with tempfile.TemporaryDirectory() as folder:
        db = os.path.join(folder, "favourites.sqlite")
        for given in FAVOURITES:
            cpu_milliseconds([cli, "favourites", "add", "--db", db, "--surname", "张", "--given", given])
        runs = [(TRUE, [TRUE])] + [(name, [cli] + [a.format(db=db) for a in arguments]) for name, arguments in COMMANDS]
        times = {name: [] for name, _ in runs}
        for _ in range(ROUNDS):
            for name, argv in runs:
                times[name].append(cpu_milliseconds(argv)[0])
    paints = []
    for _ in range(max(ROUNDS // 4, 5)):
        _, output = cpu_milliseconds([window], dict(os.environ, QT_QPA_PLATFORM="offscreen"))
        paints.append(float(re.search(r"first paint: ([\d.]+) ms CPU", output).group(1)))

    print("load:", subprocess.run(["uptime"], capture_output=True, text=True).stdout.strip())
    true = statistics.median(times[TRUE])
    version = statistics.median(times[VERSION])
    print(f"cold starts, median CPU time of {ROUNDS} alternating runs each:")
    print(f"  {true:7.2f} ms                                  {TRUE}")
    for name, _ in COMMANDS:
        median = statistics.median(times[name])
        line = f"  {median:7.2f} ms = {median / true:5.1f}x /bin/true = {median / version:5.2f}x --version  velorin-cli {name}"
        budget = CLI_BUDGET_TIMES_VERSION.get(name)
        if budget is not None:
            line += f" (target <= {budget:g}x): " + ("met" if median / version <= budget else "NOT MET")
        print(line)
    paint = statistics.median(paints)
    print(f"window start to first paint, offscreen, median CPU time of {len(paints)} starts:")
    print(f"  {paint:.1f} ms = {paint / WINDOW_BUDGET_MS:.2f}x the {WINDOW_BUDGET_MS:g} ms budget, "
          f"{paint / version:.1f}x velorin-cli --version, {paint / true:.0f}x /bin/true: "
          + ("met" if paint <= WINDOW_BUDGET_MS else "NOT MET"))


if __name__ == "__main__":
    main()
