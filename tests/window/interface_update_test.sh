#!/usr/bin/env bash
# The interface kept between frames shows what changed: the main menu's coin label, changed after
# three frames, looks exactly as when it showed that value from the start, and unlike the old value.
#   interface_update_test.sh CITYDRIVE      (it runs itself under xvfb-run)
set -euo pipefail
if [ -z "${CITYDRIVE_IN_XVFB:-}" ]; then
  CITYDRIVE_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x720x24" "$0" "$@"
fi
exe=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '%s\n' start 'scene AnaMenu' 'set int DahiliPara 12345' 'frames 3' 'set int DahiliPara 18000' 'frames 3' \
  >"$work/changed.cds"
printf '%s\n' start 'scene AnaMenu' 'set int DahiliPara 18000' 'frames 6' >"$work/new.cds"
printf '%s\n' start 'scene AnaMenu' 'set int DahiliPara 12345' 'frames 6' >"$work/old.cds"
for run in changed new old; do
  "$exe" --size 640x360 --script "$work/$run.cds" --screenshot "$work/$run.png" >"$work/$run.out" 2>&1 ||
    { echo "$run: the game failed:"; cat "$work/$run.out"; exit 1; }
done
cmp -s "$work/old.png" "$work/new.png" && { echo "the coin label does not show on the menu"; exit 1; }
cmp -s "$work/changed.png" "$work/new.png" || { echo "the changed coin label is not drawn as the new value"; exit 1; }
echo "the changed label is drawn as the new value"
