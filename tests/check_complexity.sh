#!/usr/bin/env bash
# Functions stay small enough to read: at most 80 lines and a cyclomatic complexity of at most 25
# (pmccabe's count), in every .cpp below the folders given.
set -u
max_complexity=25
max_lines=80
if ! command -v pmccabe >/dev/null; then
  echo "pmccabe is missing (./setup.sh test installs it)"
  exit 1
fi
# pmccabe parses C: it loses its way at C++'s noexcept, override and final and then skips the rest of
# the file without a word. Those words change no count, so each file is read without them, and a file
# it still cannot parse fails the check rather than going unmeasured.
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
files=()
for folder in "$@"; do
  base=$(cd "$(dirname "$folder")" && pwd) || exit 1
  while IFS= read -r file; do
    mkdir -p "$copy/$(dirname "$file")"
    sed -E 's/\b(noexcept|override|final)\b//g' "$base/$file" >"$copy/$file" || exit 1
    files+=("$file")
  done < <(cd "$base" && find "$(basename "$folder")" -name '*.cpp' | sort)
done
cd "$copy" || exit 1
measured=$(pmccabe "${files[@]}" 2>"$copy/errors")
if [ -s "$copy/errors" ]; then
  echo "pmccabe cannot parse these files, so their functions would go unmeasured:"
  cat "$copy/errors"
  exit 1
fi
# pmccabe's columns: modified complexity, complexity, statements, first line, lines, function.
over=$(printf '%s\n' "$measured" | awk -v c=$max_complexity -v l=$max_lines '$2 > c || $5 > l')
if [ -n "$over" ]; then
  echo "Functions over complexity $max_complexity or $max_lines lines (complexity, lines, where):"
  printf '%s\n' "$over" | awk -F'\t' '{ print $2 ", " $5 ", " $6 }'
  exit 1
fi
echo "complexity: ${#files[@]} files, every function within complexity $max_complexity and $max_lines lines"
