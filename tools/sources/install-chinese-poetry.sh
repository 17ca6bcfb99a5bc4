#!/usr/bin/env bash
# Installs the pinned chinese-poetry package (MIT), the classical texts behind
# the source index, into a folder outside the checkout and prints the
# package's folder. Never run by the build or the tests.
set -euo pipefail
version="${CHINESE_POETRY_VERSION:-2.0.1}"
prefix="${CHINESE_POETRY_PREFIX:-${TMPDIR:-/tmp}/velorin-chinese-poetry-$version}"
package="$prefix/node_modules/chinese-poetry"
if [ ! -f "$package/package.json" ]; then
  mkdir -p "$prefix"
  npm install --prefix "$prefix" --no-save --no-audit --no-fund --ignore-scripts "chinese-poetry@$version" >&2
fi
echo "$package"
