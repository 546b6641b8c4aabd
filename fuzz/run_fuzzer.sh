#!/usr/bin/env bash
# run_fuzzer.sh FUZZER SECONDS WORKDIR SEED_DIR... : runs a libFuzzer target for SECONDS on a corpus
# seeded from the seed folders' files (folders are searched for .json, .cds, .pad files), prints its
# figures, and fails on any finding (kept as WORKDIR/findings/*).
set -euo pipefail
fuzzer=$1 seconds=$2 work=$3
shift 3
rm -rf "$work"
mkdir -p "$work/corpus" "$work/findings"
for seeds in "$@"; do
  find "$seeds" -type f \( -name '*.json' -o -name '*.cds' -o -name '*.pad' \) -exec cp -t "$work/corpus" {} +
done
echo "fuzz: $(basename "$fuzzer"), $(ls "$work/corpus" | wc -l) seeds, $seconds s"
status=0
"$fuzzer" "$work/corpus" -max_total_time="$seconds" -timeout=10 \
  -rss_limit_mb=4096 -max_len=1048576 -print_final_stats=1 -artifact_prefix="$work/findings/" 2>"$work/log" || status=$?
grep -E '^(stat::|#[0-9]+ +DONE|==[0-9]+==ERROR|SUMMARY)' "$work/log" || true
if [ "$status" -ne 0 ] || [ -n "$(ls -A "$work/findings")" ]; then
  tail -60 "$work/log"
  echo "fuzz: finding kept in $work/findings" >&2
  exit 1
fi
