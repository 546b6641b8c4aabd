#!/bin/bash
# How long the game takes to show itself on a second start (the language already chosen, so the first
# scene goes straight on to the main menu), in the real window under Xvfb: the milliseconds from the
# program's start to its first picture and to the main menu drawn, as the game logs them. Each run
# starts the game afresh and closes it once the menu is drawn. Prints the medians of RUNS runs.
#
#   tools/perf/startup_time.sh BUILD_DIR [THREADS [RUNS]]
#     THREADS  llvmpipe's rasterizer threads (LP_NUM_THREADS), default 2
#     RUNS     default 5
set -euo pipefail
build=$1 threads=${2:-2} runs=${3:-5}
work=$(mktemp -d "${TMPDIR:-/tmp}/citydrive-startup-time-XXXXXX")
game=
stop() { [[ -n $game ]] && kill -- -"$game" 2> /dev/null || true; }
trap 'stop; rm -rf "$work"' EXIT
mkdir "$work/save"
printf 'start\nset int ilkacilis 1\nset int ilkekran 1\nset int DilAyari 1\n' > "$work/second-start.cds"
"$build/citydrive" --headless --script "$work/second-start.cds" --save-dir "$work/save" > /dev/null
first=() menu=()
for ((i = 0; i < runs; ++i)); do
    log="$work/run$i.log"
    : > "$log"
    LP_NUM_THREADS=$threads setsid xvfb-run -a -s "-screen 0 1280x720x24" "$build/citydrive" --size 1280x720 \
        --save-dir "$work/save" > "$log" 2>&1 &
    game=$!
    for ((wait = 0; wait < 300; ++wait)); do
        grep -q 'scene "AnaMenu" first drawn' "$log" && break
        sleep 0.1
    done
    stop
    wait "$game" 2> /dev/null || true
    game=
    shown=$(sed -n 's/.*start-up: first picture after \([0-9]*\) ms.*/\1/p' "$log")
    ready=$(sed -n 's/.*start-up: scene "AnaMenu" first drawn after \([0-9]*\) ms.*/\1/p' "$log")
    [[ -n $shown && -n $ready ]] || { echo "run $i: the menu was not drawn within 30 s:" >&2; cat "$log" >&2; exit 1; }
    first+=("$shown") menu+=("$ready")
done
median() { printf '%s\n' "$@" | sort -n | sed -n "$((($# + 1) / 2))p"; }
echo "first picture $(median "${first[@]}") ms (runs: ${first[*]}); menu usable $(median "${menu[@]}") ms (runs: ${menu[*]})"
