#!/usr/bin/env bash
# Rewrites tests/birthchart/CalendarReference.txt from lunar-javascript, which
# is installed into a temporary folder that is removed afterwards. Run by
# hand, never by the build or the tests.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
version="${LUNAR_JAVASCRIPT_VERSION:-1.7.7}"
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
npm install --prefix "$folder" --no-save --no-package-lock --no-audit --no-fund "lunar-javascript@$version" >&2
NODE_PATH="$folder/node_modules" node "$root/tools/calendar-reference/write_fixture.js" \
  "$root/tests/birthchart/CalendarReference.txt"
