#!/usr/bin/env bash
# tests/package/installed_package.sh CHECK DEB APP_ID BUILT_CLI
# Unpacks the Debian package into a temporary root, as dpkg lays it out under
# /, and runs one check on what it installs:
#   desktop-entry  the desktop entry passes desktop-file-validate; its program
#                  and icons are installed
#   metainfo       the AppStream data passes appstreamcli validate --pedantic
#   cli            velorin-cli tells its version; generate and evaluate print
#                  what BUILT_CLI (the build's own velorin-cli) prints, with
#                  the libraries of the installed data folder, or of the
#                  user's data folder when one lies there
#   window         the window starts on the offscreen platform and keeps running
set -euo pipefail
check="$1"
deb="$2"
app_id="$3"
built_cli="$4"

root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"
# A user data folder of the check's own: a library in the real one must not
# stand in for the installed libraries.
export XDG_DATA_HOME="$root/user-data"

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# Runs the command and fails unless it prints what the build's velorin-cli
# prints for the same arguments.
same_as_built() {
  local installed built
  installed="$("$root/usr/bin/velorin-cli" "$@")" || fail "velorin-cli $* exited with $?"
  built="$("$built_cli" "$@")"
  [ -n "$installed" ] || fail "velorin-cli $* printed nothing"
  [ "$installed" = "$built" ] || fail "velorin-cli $* printed:"$'\n'"$installed"$'\n'"instead of:"$'\n'"$built"
}

case "$check" in
  desktop-entry)
    entry="$root/usr/share/applications/$app_id.desktop"
    desktop-file-validate "$entry"
    grep -qx "Exec=velorin" "$entry" && [ -x "$root/usr/bin/velorin" ] || fail "Exec names no installed program"
    grep -qx "Icon=$app_id" "$entry" || fail "Icon is not $app_id"
    icons="$root/usr/share/icons/hicolor"
    [ -f "$icons/scalable/apps/$app_id.svg" ] || fail "no scalable icon"
    for size in 48 128; do
      file -b "$icons/${size}x$size/apps/$app_id.png" | grep -q "PNG image data, $size x $size" ||
        fail "no $size pixel icon"
    done
    ;;
  metainfo)
    appstreamcli validate --pedantic --no-net "$root/usr/share/metainfo/$app_id.metainfo.xml"
    ;;
  cli)
    version="$("$root/usr/bin/velorin-cli" --version)"
    [ "$version" = "$("$built_cli" --version)" ] || fail "--version printed '$version'"
    # The program's own directory holds no library: both come from share/velorin.
    [ ! -e "$root/usr/bin/zm.fne" ] || fail "a library lies beside the installed program"
    same_as_built generate --surname 张 --sex 男 --names 30 --seed 7
    same_as_built generate --surname 李 --sex 女 --count 1 --names 10 --seed 7
    same_as_built evaluate --surname 张 --given 浩然 --birth 2024-03-08T10
    # The window program answers --version and --help without a display.
    version="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/velorin" --version)" ||
      fail "velorin --version failed without a display"
    [[ "$version" == "velorin "* ]] || fail "velorin --version printed '$version'"
    # The manual page and the completion hold every command.
    page="$(zcat "$root/usr/share/man/man1/velorin-cli.1.gz")"
    completion="$root/usr/share/bash-completion/completions/velorin-cli"
    [ -f "$completion" ] || fail "no bash completion"
    for command in generate rank evaluate score char chart sources number81 starsign favourites; do
      grep -q "^.SS \"$command" <<<"$page" || fail "the manual page lacks $command"
      grep -q "\[\"velorin-cli $command\"\]=" "$completion" || fail "the completion lacks $command"
    done
    # No warning about a missing runtime folder on the command line.
    warnings="$(env -u XDG_RUNTIME_DIR "$root/usr/bin/velorin-cli" evaluate --surname 张 --given 伟 \
      --pdf "$root/report.pdf" 2>&1 >/dev/null)" || fail "evaluate --pdf failed: $warnings"
    [ -z "$warnings" ] || fail "velorin-cli printed: $warnings"
    # A library the user edited goes before the installed one.
    mkdir -p "$XDG_DATA_HOME/velorin"
    printf '刚\r\n' | iconv -f UTF-8 -t GBK >"$XDG_DATA_HOME/velorin/zm.fne"
    names="$("$root/usr/bin/velorin-cli" generate --surname 张 --count 1 --names 5 --seed 7)"
    [[ "$names" =~ ^张刚\[[0-9]+分\]$ ]] || fail "the user's library was not read: $names"
    ;;
  window)
    # Still running after a few seconds means it started and waits for input;
    # a missing shared library or Qt plug-in, or a crash, would have ended it.
    status=0
    QT_QPA_PLATFORM=offscreen timeout 5 "$root/usr/bin/velorin" || status=$?
    [ "$status" -eq 124 ] || fail "the window ended with status $status before it was closed"
    ;;
  *)
    fail "unknown check $check"
    ;;
esac
echo "$check: passed"
