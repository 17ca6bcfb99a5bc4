#!/usr/bin/env bash
# Our calendar against lunar-javascript, CPU time on both sides, on the same
# moments in three orders (scattered, date-sorted, consecutive days), and the
# first chart of a fresh process on each side. The two sides take turns: each
# round times one order on our side, then the same order on theirs, so that a
# ratio is taken from two runs next to each other while the load changes; the
# figures are the medians of the rounds. lunar-javascript keeps one lunar year
# in its cache (the last one asked for), so that date-sorted moments and
# consecutive days reuse it and scattered moments compute a year for nearly
# every chart. Builds nothing: it runs the Release build in BUILD_DIR (default
# build/, as ./run makes it) and installs the pinned lunar-javascript into a
# temporary folder, removed at the end.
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
rounds=5
orders="scattered date_sorted consecutive_days"

for run in $(seq "$runs"); do
  "$bench" --first-chart >>"$work/ours-first"
  node "$root/bench/lunar_javascript_bench.js" --first-chart >>"$work/theirs-first"
done
for round in $(seq "$rounds"); do
  for order in $orders; do
    "$bench" --benchmark_filter="^BM_Chart/$order\$" --benchmark_min_time=1 \
      --benchmark_out="$work/ours-$order-$round.json" --benchmark_out_format=json >/dev/null 2>&1
    node "$root/bench/lunar_javascript_bench.js" --order "$order" >"$work/theirs-$order-$round.json"
  done
done

echo "load: $(uptime)"
node - "$work" "$rounds" $orders <<'JS'
const fs = require('fs');
const [work, rounds, ...orders] = process.argv.slice(2);
const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];
const read = (file) => JSON.parse(fs.readFileSync(`${work}/${file}`, 'utf8'));
console.log(`In-process charts, CPU time per chart, median of ${rounds} rounds taken in turn, lunar-javascript / velorin:`);
for (const order of orders) {
  const ours = [], theirs = [], ratios = [];
  for (let round = 1; round <= Number(rounds); ++round) {
    const run = read(`ours-${order}-${round}.json`).benchmarks.find((b) => b.run_name === `BM_Chart/${order}`);
    ours.push(1 / run.items_per_second);
    theirs.push(read(`theirs-${order}-${round}.json`)[order]);
    ratios.push(theirs[theirs.length - 1] / ours[ours.length - 1]);
  }
  const ratio = median([...ratios]);
  console.log(`  ${order.padEnd(17)} velorin ${(median([...ours]) * 1e6).toFixed(3)} us, lunar-javascript ` +
              `${(median([...theirs]) * 1e6).toFixed(2)} us: ${ratio.toFixed(0)}x (rounds ${Math.min(...ratios).toFixed(0)}` +
              `-${Math.max(...ratios).toFixed(0)}x; target >= 1000x): ${ratio >= 1000 ? 'met' : 'NOT MET'}`);
}
console.log('  (lunar-javascript caches one lunar year, the last asked for: date-sorted moments and consecutive days');
console.log('   reuse it, scattered moments compute a year for nearly every chart)');
const ourFirst = median(fs.readFileSync(`${work}/ours-first`, 'utf8').trim().split('\n')
  .map((line) => Number(/first chart: ([\d.]+) ms/.exec(line)[1])));
const theirFirst = fs.readFileSync(`${work}/theirs-first`, 'utf8').trim().split('\n').map((line) => JSON.parse(line));
const theirChart = median(theirFirst.map((r) => r.firstChart * 1e3));
const theirLoad = median(theirFirst.map((r) => r.load * 1e3));
console.log(`First chart of a fresh process, CPU time (median of ${theirFirst.length} processes each, taken in turn):`);
console.log(`  velorin ${ourFirst.toFixed(4)} ms = ${ourFirst.toFixed(3)}x the 1 ms budget: ${ourFirst <= 1 ? 'met' : 'NOT MET'}`);
console.log(`  lunar-javascript ${theirChart.toFixed(3)} ms (after ${theirLoad.toFixed(2)} ms loading the library): ` +
            `${(theirChart / ourFirst).toFixed(0)}x ours`);
JS
