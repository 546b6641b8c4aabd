#!/usr/bin/env bash
# Quitting from the main menu in the real window under Xvfb, by the keyboard: Escape asks whether to
# quit, Escape again keeps playing, and Escape, Tab (to Evet) and Enter end the game by itself.
#   quit_test.sh CITYDRIVE      (it runs itself under xvfb-run)
set -euo pipefail
if [ -z "${CITYDRIVE_IN_XVFB:-}" ]; then
  CITYDRIVE_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x720x24" "$0" "$@"
fi
exe=$1
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT

# A saved state past the first screen, so the game opens on the main menu.
printf 'set int ilkacilis 1\nset int ilkekran 1\nset int DilAyari 2\n' >"$work/setup.cds"
"$exe" --headless --save-dir "$work/save" --script "$work/setup.cds" >/dev/null
"$exe" --save-dir "$work/save" >"$work/out" 2>&1 &
pid=$!
xdotool search --sync --onlyvisible --name CityDrive >/dev/null
sleep 6  # the menu's loading screen
alive() { kill -0 "$pid" 2>/dev/null; }

xdotool key Escape
sleep 1
xdotool key Escape
sleep 2
alive || { echo "Escape, Escape ended the game: the question's Vazgeç should have kept it"; cat "$work/out"; exit 1; }

xdotool key --delay 300 Escape Tab Return
for _ in $(seq 50); do alive || break; sleep 0.2; done
if alive; then
  echo "Escape, Tab, Enter did not end the game"
  exit 1
fi
wait "$pid" && code=0 || code=$?
pid=
[ "$code" -eq 0 ] || { echo "the game ended with $code"; cat "$work/out"; exit 1; }
echo "quit asked, refused, then confirmed"
