#!/usr/bin/env bash
# The game's screens in the real window under Xvfb: tour.cds played by the game in its window, drawn
# frame by frame as fast as the machine draws, with the sound device open (SDL's dummy driver where
# the machine has no sound card, so the mixer's thread plays every sound all the same). The script's
# expectations decide; the picture of the last frame must be there.
#   tour_test.sh CITYDRIVE      (it runs itself under xvfb-run)
set -euo pipefail
if [ -z "${CITYDRIVE_IN_XVFB:-}" ]; then
  CITYDRIVE_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x720x24" "$0" "$@"
fi
exe=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
code=0
SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} "$exe" --size 640x360 --script "$here/tour.cds" \
  --screenshot "$work/last.png" >"$work/out" 2>&1 || code=$?
grep -v '^log: ' "$work/out" || true
grep -q 'sound is off' "$work/out" && { echo "the sound device did not open"; code=1; }
[ -s "$work/last.png" ] || { echo "no picture of the last frame"; exit 1; }
exit "$code"
