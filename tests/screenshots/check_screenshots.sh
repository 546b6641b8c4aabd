#!/usr/bin/env bash
# The screenshots test: takes every screenshot of shots.txt at 1280x720 under Xvfb, then checks them.
#   check_screenshots.sh BUILD_DIR CHECKER OUT_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$3"
mapfile -t files < <("$here/../../tools/make_screenshots.sh" "$1" "$3" 1280x720)
"$2" "${files[@]}"
