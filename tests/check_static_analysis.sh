#!/usr/bin/env bash
# cppcheck and clang-tidy (bug and performance checks, see .clang-tidy) over every file of src/, tests/,
# bench/ and tools/ that the build compiles, read from its compile_commands.json. Passes when neither
# finds anything. clang-tidy takes about 20 CPU minutes (10 on two cores).
#   tests/check_static_analysis.sh BUILD_DIR SOURCE_DIR
set -u
build=$1
source=$2
# All cores, up to six: on a shared machine the rest is left to the other tests.
jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 6 ] && jobs=6
status=0

echo "cppcheck:"
# Third-party headers are not ours to mend; googletest.cfg teaches cppcheck the TEST macros.
cppcheck --project="$build/compile_commands.json" -i/usr/share --suppress='*:/usr/include/*' \
  --library=googletest --enable=warning,performance,portability --inline-suppr --quiet -j"$jobs" \
  --error-exitcode=1 || status=1

echo "clang-tidy:"
log=$build/clang-tidy.log
# g++'s -Wno-restrict means nothing to clang: let it pass unremarked.
if ! run-clang-tidy -p "$build" -j "$jobs" -quiet -extra-arg=-Wno-unknown-warning-option \
  "^$source/(src|tests|bench|tools)/" >"$log" 2>&1; then
  sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -E -A3 "^$source/.*(warning|error):" | grep -v '^--$'
  echo "clang-tidy found the above (all of it in $log)"
  status=1
fi
[ $status -eq 0 ] && echo "static analysis: nothing found"
exit $status
