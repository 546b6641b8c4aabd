#!/usr/bin/env bash
# A person's play-through in the real window under Xvfb, from a fresh start to the end of city mission
# 6 (faster than 200 km/h on the coast road) and back to the main menu, three times on three fresh
# saved states:
#   keyboard  Tab and Enter through the menus, the up arrow held down, Escape on the completion panel;
#   mouse     clicks on the buttons, W held down, a click on the completion panel's Ana Menü;
#   gamepad   nothing but a (virtual) controller: speed_mission_gamepad.pad, on the frame clock.
# The keyboard and the mouse are xdotool's, in real time; each of their runs waits for the game's log
# (citydrive.log) rather than for a fixed time where the game's pace decides. A headless script then
# reads what each run left in the store: the prize paid once, the mission mode cleared by the way back.
#   playthrough_test.sh CITYDRIVE      (it runs itself under xvfb-run)
set -euo pipefail
if [ -z "${CITYDRIVE_IN_XVFB:-}" ]; then
  CITYDRIVE_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x720x24" "$0" "$@"
fi
exe=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT

# await SAVE_DIR TEXT SECONDS: until the game has logged TEXT, or fail after SECONDS.
await() {
  local i
  for ((i = 0; i < $3 * 10; ++i)); do
    grep -qF "$2" "$1/citydrive.log" 2>/dev/null && return 0
    sleep 0.1
  done
  echo "no \"$2\" in the log within $3 s:"
  cat "$1/citydrive.log" 2>/dev/null || true
  return 1
}

start() {  # start SAVE_DIR: the game on a fresh saved state, its window up and drawn
  "$exe" --save-dir "$1" >"$1.out" 2>&1 &
  pid=$!
  xdotool search --sync --onlyvisible --name CityDrive >/dev/null
  await "$1" "İlk çalıştırma başarılı" 20
  sleep 1
}

finish() {  # finish SAVE_DIR: ended as a desktop ends it (SIGTERM, which SDL turns into a quit)
  kill -TERM "$pid"
  wait "$pid" || { echo "citydrive did not quit cleanly:"; cat "$1.out"; return 1; }
  pid=
}

drive() {  # drive SAVE_DIR KEY: once the countdown is over, KEY held until the mission is won
  await "$1" "Görev sistemi açık" 20
  sleep 4  # the countdown behind the barrier (3 s)
  xdotool keydown "$2"
  await "$1" "Belirli hıza ulaştı" 90 || { xdotool keyup "$2"; return 1; }
  xdotool keyup "$2"
  sleep 1
}

keyboard() {
  local save=$work/keyboard
  start "$save"
  xdotool key --delay 150 Tab Return                 # Türkçe, the picker's first button
  sleep 7                                            # the main menu's loading screen
  xdotool key --delay 150 Tab Tab Tab Return         # Görevler
  sleep 1
  xdotool key --delay 100 Tab Tab Tab Tab Tab Tab Tab Return  # past Geri and missions 1-5: mission 6
  drive "$save" Up
  xdotool key Escape                                 # the completion panel's cancel: Ana Menü
  sleep 4
  finish "$save"
}

mouse() {
  local save=$work/mouse
  start "$save"
  # Centres of the buttons at 1280x720 (WidgetRect of each).
  xdotool mousemove 453 373 click 1                  # Türkçe
  sleep 7
  xdotool mousemove 440 358 click 1                  # Görevler
  sleep 1
  xdotool mousemove 229 320 click 1                  # Görev 6
  xdotool mousemove 640 40                           # off the driving screen's controls
  drive "$save" w
  xdotool mousemove 640 487 click 1                  # Ana Menü, the middle one of the completion panel
  sleep 4
  finish "$save"
}

gamepad() {
  local save=$work/gamepad
  "$exe" --save-dir "$save" --gamepad-script "$here/speed_mission_gamepad.pad" --screenshot "$work/gamepad.png" \
    >"$save.out" 2>&1 || { echo "the gamepad script did not end cleanly:"; cat "$save.out"; return 1; }
}

check() {  # check NAME: what the run left in its store and its log
  local save=$work/$1
  printf '%s\n' 'expect int ilkekran 1' 'expect int DilAyari 1' 'expect int DahiliPara 18640' \
    'expect int gorevkilit7 1' 'expect int GorevSistemi 0' >"$work/check.cds"
  local result
  result=$("$exe" --headless --save-dir "$save" --script "$work/check.cds" | grep -v '^log: ' || true)
  # The prize is paid once: one completion, whatever the frames after it did.
  local won
  won=$(grep -cF "Belirli hıza ulaştı" "$save/citydrive.log" || true)
  [ "$won" = 1 ] && result="$result"$'\n''1 passed, 0 failed' || result="$result"$'\n'"0 passed, 1 failed (completed $won times)"
  echo "$1: $(echo "$result" | tr '\n' ' ')"
  echo "$result" >>"$work/results"
}

for run in keyboard mouse gamepad; do
  $run || echo "$run: the play-through stopped" >>"$work/stopped"
  check "$run"
done
[ -f "$work/stopped" ] && cat "$work/stopped"
total=$(awk '/passed/ {p += $1; f += $3} END {print p " passed, " f " failed"}' "$work/results")
echo "$total"
[ ! -f "$work/stopped" ] && [ "$total" = "18 passed, 0 failed" ]
