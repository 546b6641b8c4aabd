#!/usr/bin/env bash
# The window's input, end to end under Xvfb: the player picks a language on the first screen with
# the keyboard (Tab to the third button, Enter) and, on a fresh saved state, with the mouse (a click
# on the sixth); the game is ended as a desktop ends it (SIGTERM, which SDL turns into a quit), and a
# headless script then reads what each choice wrote to the store.
#   input_test.sh CITYDRIVE      (it runs itself under xvfb-run)
set -euo pipefail
if [ -z "${CITYDRIVE_IN_XVFB:-}" ]; then
  CITYDRIVE_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x720x24" "$0" "$@"
fi
exe=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

play() {  # play SAVE_DIR XDOTOOL_ARGS...
  local save=$1
  shift
  "$exe" --save-dir "$save" >"$save.log" 2>&1 &
  local pid=$!
  xdotool search --sync --onlyvisible --name CityDrive >/dev/null
  sleep 2  # the first frames: fonts built, the picker drawn
  xdotool "$@"
  sleep 1
  kill -TERM "$pid"
  wait "$pid" || { echo "citydrive did not quit cleanly:"; cat "$save.log"; return 1; }
}

check() {  # check SAVE_DIR LANGUAGE
  printf 'expect int ilkekran 1\nexpect int DilAyari %s\n' "$2" >"$work/check.cds"
  "$exe" --headless --save-dir "$1" --script "$work/check.cds" | grep -v '^log: '
}

play "$work/keyboard" key --delay 150 Tab Tab Tab Return
# Português, the last button of the picker at 1280x720 (WidgetRect of Canvas/DilSistemi/Diller/Portekizce).
play "$work/mouse" mousemove 826 549 click 1
keyboard=$(check "$work/keyboard" 3 || true)
mouse=$(check "$work/mouse" 6 || true)
printf '%s\n%s\n' "keyboard: $keyboard" "mouse: $mouse"
passed=$(printf '%s\n%s\n' "$keyboard" "$mouse" | awk '/passed/ {p += $1; f += $3} END {print p " passed, " f " failed"}')
echo "$passed"
[ "$passed" = "4 passed, 0 failed" ]
