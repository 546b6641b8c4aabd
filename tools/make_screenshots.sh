#!/usr/bin/env bash
# Takes the screenshots listed in tests/screenshots/shots.txt in a virtual display (Xvfb), each on a
# fresh saved state (in the language the line names, if it names one), as OUT_DIR/NAME_WxH.png:
#   tools/make_screenshots.sh BUILD_DIR OUT_DIR [WxH ...]     (sizes default to 1280x720 2400x1080)
# docs/screenshots/ is made with: tools/make_screenshots.sh build docs/screenshots
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$1
out=$2
shift 2
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(1280x720 2400x1080)
command -v xvfb-run >/dev/null || { echo "make_screenshots: xvfb-run is missing (Debian package xvfb)" >&2; exit 1; }
mkdir -p "$out"
for size in "${sizes[@]}"; do
  # One virtual display per size, as large as the window, so every pixel of it is drawn.
  xvfb-run -a -s "-screen 0 ${size}x24" bash -c '
    set -euo pipefail
    root=$1 exe=$2 out=$3 size=$4
    while read -r name script frames language; do
      case "$name" in ""|\#*) continue ;; esac
      args=(--size "$size" --screenshot "$out/${name}_${size}.png")
      if [ "$script" = "-" ]; then
        args+=(--frames "$frames")
      elif [ -n "$language" ]; then
        # A fresh start with that language chosen on the first screen, then the script.
        { printf "start\nclick @Canvas/DilSistemi/Diller/%s\n" "$language"; cat "$root/tests/screenshots/$script"; } \
          >"$out/${name}_${size}.cds"
        args+=(--script "$out/${name}_${size}.cds")
      else
        args+=(--script "$root/tests/screenshots/$script")
      fi
      if ! "$exe" "${args[@]}" >"$out/${name}_${size}.log" 2>&1; then
        echo "make_screenshots: $name at $size failed:" >&2
        cat "$out/${name}_${size}.log" >&2
        exit 1
      fi
      echo "$out/${name}_${size}.png"
    done < "$root/tests/screenshots/shots.txt"
  ' _ "$root" "$build/citydrive" "$out" "$size"
done
rm -f "$out"/*.log "$out"/*.cds
