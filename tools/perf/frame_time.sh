#!/bin/bash
# The game's frame time in the real window under Xvfb, in a city mission with its overlays: city
# mission 11 (cones) at a graphics preset, the car driving. Each run plays the mission once for a short
# and once for a long stretch; the difference over the extra frames is the time of a frame, start-up
# and loading left out. Prints the median of RUNS runs in milliseconds, with the frame rate.
#
#   tools/perf/frame_time.sh BUILD_DIR PRESET [THREADS [RUNS]]
#     PRESET   the saved "kalite": 1 low (quality level 0), 2 medium (3), 3 high (5)
#     THREADS  llvmpipe's rasterizer threads (LP_NUM_THREADS), default 2
#     RUNS     default 5
set -euo pipefail
build=$1 preset=$2 threads=${3:-2} runs=${4:-5}
short=${FRAMES_SHORT:-20} long=${FRAMES_LONG:-80}
work=$(mktemp -d "${TMPDIR:-/tmp}/citydrive-frame-time-XXXXXX")
trap 'rm -rf "$work"' EXIT
script() {
    cat <<SCRIPT
start
set int ilkacilis 1
set int ilkekran 1
set int DilAyari 1
set int kalite $preset
set int GorevSistemi 1
set int gorev 11
scene Sehir
frames 8 1.0
input 1 0.15 0
frames $1
SCRIPT
}
script $short > "$work/short.cds"
script $long > "$work/long.cds"
play() {
    local start end
    start=$(date +%s%N)
    LP_NUM_THREADS=$threads xvfb-run -a -s "-screen 0 1280x720x24" "$build/citydrive" --size 1280x720 \
        --script "$work/$1.cds" --screenshot "$work/$1.png" > /dev/null 2>&1
    end=$(date +%s%N)
    echo $(((end - start) / 1000))
}
times=()
for ((i = 0; i < runs; ++i)); do
    a=$(play short)
    b=$(play long)
    times+=($(((b - a) / (long - short))))
done
median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p")
awk -v us="$median" -v all="${times[*]}" 'BEGIN { printf "%.1f ms per frame (%.1f fps); runs (us): %s\n", us / 1000, 1e6 / us, all }'
