#!/usr/bin/env bash
# F12 in the real window under Xvfb: the picture lands in the XDG pictures folder (here a scratch
# one, by $XDG_PICTURES_DIR) under a dated name, and the log says where.
#   screenshot_key_test.sh CITYDRIVE      (it runs itself under xvfb-run)
set -euo pipefail
if [ -z "${CITYDRIVE_IN_XVFB:-}" ]; then
  CITYDRIVE_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x720x24" "$0" "$@"
fi
exe=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '%s\n' start 'frames 5' 'key "F12" down' 'frames 2' 'key "F12" up' 'frames 2' >"$work/f12.cds"
XDG_PICTURES_DIR="$work/Resimler" "$exe" --size 640x360 --script "$work/f12.cds" >"$work/out" 2>&1
shots=("$work"/Resimler/citydrive-*.png)
[ -s "${shots[0]}" ] || { echo "no picture in the pictures folder:"; cat "$work/out"; exit 1; }
[ ${#shots[@]} -eq 1 ] || { echo "one press took ${#shots[@]} pictures"; exit 1; }
grep -qF "log: screenshot: ${shots[0]}" "$work/out" || { echo "the log does not name ${shots[0]}:"; cat "$work/out"; exit 1; }
echo "F12 saved $(basename "${shots[0]}")"
