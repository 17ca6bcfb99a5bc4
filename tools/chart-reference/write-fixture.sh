#!/usr/bin/env bash
# Rewrites tests/numerology/ChartReference.txt, the hidden stems of the twelve
# branches and the ten gods of every pair of stems, from lunar-javascript.
# Installs the pinned lunar-javascript into a temporary folder, removed at the
# end. Run by hand, never by the build or the tests.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
version=1.7.7
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
npm install --prefix "$work/modules" --no-save --no-package-lock --no-audit --no-fund \
  "lunar-javascript@$version" >&2
NODE_PATH="$work/modules/node_modules" node "$root/tools/chart-reference/write_fixture.js" \
  "$version" "$root/tests/numerology/ChartReference.txt"
