#!/usr/bin/env bash
# Rewrites tests/lookups/SurnameReadingReference.txt: pinyin-pro's surname-mode
# reading of every surname in data/SurnameTable.txt. pinyin-pro is installed
# into a temporary folder that is removed afterwards. Run by hand, never by
# the build or the tests.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
version="${PINYIN_PRO_VERSION:-3.29.4}"
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
npm install --prefix "$folder" --no-save --no-audit --no-fund "pinyin-pro@$version" >&2
NODE_PATH="$folder/node_modules" node "$root/tools/surname-reference/write_fixture.js" "$version" \
  "$root/data/SurnameTable.txt" "$root/tests/lookups/SurnameReadingReference.txt"
