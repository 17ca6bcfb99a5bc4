#!/usr/bin/env bash
# Our calendar against lunar-javascript, CPU time on both sides, on the same
# moments in three orders (scattered, date-sorted, consecutive days), and the
# first chart of a fresh process on each side. Builds nothing: it runs the
# Release build in BUILD_DIR (default build/, as ./run makes it) and installs
# the pinned lunar-javascript into a temporary folder, removed at the end.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${BUILD_DIR:-$root/build}" && pwd)"
bench="$build/bench/bench_CalendarBench"
if [ ! -x "$bench" ] || ! grep -q '^CMAKE_BUILD_TYPE:STRING=Release$' "$build/CMakeCache.txt"; then
  echo "Needs a Release build with the benchmarks in $build:" >&2
  echo "  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release && cmake --build build" >&2
  exit 1
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
version=1.7.7
npm install --prefix "$work/modules" --no-save --no-package-lock --no-audit --no-fund \
  "lunar-javascript@$version" >&2
export LUNAR_JAVASCRIPT_MODULES="$work/modules/node_modules"
runs=15

for run in $(seq "$runs"); do
  "$bench" --first-chart >>"$work/ours-first"
  node "$root/bench/lunar_javascript_bench.js" --first-chart >>"$work/theirs-first"
done
"$bench" --benchmark_filter='BM_Chart/' --benchmark_repetitions=3 --benchmark_min_time=0.5 \
  --benchmark_out="$work/ours.json" --benchmark_out_format=json >/dev/null 2>&1
node "$root/bench/lunar_javascript_bench.js" >"$work/theirs.json"

echo "load: $(uptime)"
node - "$work" <<'JS'
const fs = require('fs');
const work = process.argv[2];
const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];
const ours = JSON.parse(fs.readFileSync(`${work}/ours.json`, 'utf8')).benchmarks;
const theirs = JSON.parse(fs.readFileSync(`${work}/theirs.json`, 'utf8'));
console.log('In-process charts, CPU time per chart (ours: median of 3 runs), lunar-javascript / velorin:');
for (const order of Object.keys(theirs)) {
  const run = ours.find((b) => b.run_name === `BM_Chart/${order}` && b.aggregate_name === 'median');
  const oursSeconds = 1 / run.items_per_second;
  const ratio = theirs[order] / oursSeconds;
  console.log(`  ${order.padEnd(17)} velorin ${(oursSeconds * 1e6).toFixed(3)} us, lunar-javascript ` +
              `${(theirs[order] * 1e6).toFixed(2)} us: ${ratio.toFixed(0)}x (target >= 1000x): ${ratio >= 1000 ? 'met' : 'NOT MET'}`);
}
const ourFirst = median(fs.readFileSync(`${work}/ours-first`, 'utf8').trim().split('\n')
  .map((line) => Number(/first chart: ([\d.]+) ms/.exec(line)[1])));
const theirFirst = fs.readFileSync(`${work}/theirs-first`, 'utf8').trim().split('\n').map((line) => JSON.parse(line));
const theirChart = median(theirFirst.map((r) => r.firstChart * 1e3));
const theirLoad = median(theirFirst.map((r) => r.load * 1e3));
console.log(`First chart of a fresh process, CPU time (median of ${theirFirst.length} processes each):`);
console.log(`  velorin ${ourFirst.toFixed(4)} ms = ${ourFirst.toFixed(3)}x the 1 ms budget: ${ourFirst <= 1 ? 'met' : 'NOT MET'}`);
console.log(`  lunar-javascript ${theirChart.toFixed(3)} ms (after ${theirLoad.toFixed(2)} ms loading the library): ` +
            `${(theirChart / ourFirst).toFixed(0)}x ours`);
JS
