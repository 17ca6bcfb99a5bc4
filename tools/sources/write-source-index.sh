#!/usr/bin/env bash
# Rewrites data/ClassicalSourceIndex.txt from chinese-poetry and the character
# libraries data/zm.fne and data/zw.fne. Run by hand after the libraries
# change; it needs npm, Python 3 and OpenCC's command-line tool (Debian
# package `opencc`).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
package="$("$root/tools/sources/install-chinese-poetry.sh")"
python3 "$root/tools/sources/write_source_index.py" "$package" "$root/data"
