#!/usr/bin/env bash
# Rewrites data/ClassicalSourceIndex.txt from chinese-poetry, the name
# characters (data/zm.fne, data/zw.fne, data/CharacterKnowledge.txt) and our
# word lists and mends beside this script. Run by hand after any of them
# change; it needs npm, Python 3 and OpenCC's command-line tool (Debian
# package `opencc`).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
package="$("$root/tools/sources/install-chinese-poetry.sh")"
python3 "$root/tools/sources/write_source_index.py" "$package" "$root/data"
