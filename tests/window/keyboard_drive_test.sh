#!/usr/bin/env bash
# City mission 1 won with the keyboard alone in the real window under Xvfb: keyboard_drive.cds played
# by the game in its window, each key press a key event of the window, drawn frame by frame (as fast
# as the machine draws: the picture of the last frame is kept, so the run is not paced to 60 a
# second). The script's expectations decide: the finish reached in time, the car in its lane on the
# way.
#   keyboard_drive_test.sh CITYDRIVE      (it runs itself under xvfb-run)
set -euo pipefail
if [ -z "${CITYDRIVE_IN_XVFB:-}" ]; then
  CITYDRIVE_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x720x24" "$0" "$@"
fi
exe=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
code=0
"$exe" --size 640x360 --script "$here/keyboard_drive.cds" --screenshot "$work/finish.png" >"$work/out" 2>&1 || code=$?
grep -v '^log: ' "$work/out" || true
[ -s "$work/finish.png" ] || { echo "no picture of the finish"; exit 1; }
exit "$code"
