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
files=$(find "$@" -name '*.cpp' | sort)
# pmccabe's columns: modified complexity, complexity, statements, first line, lines, function.
over=$(pmccabe $files | awk -v c=$max_complexity -v l=$max_lines '$2 > c || $5 > l')
if [ -n "$over" ]; then
  echo "Functions over complexity $max_complexity or $max_lines lines (complexity, lines, where):"
  printf '%s\n' "$over" | awk -F'\t' '{ print $2 ", " $5 ", " $6 }'
  exit 1
fi
echo "complexity: $(printf '%s\n' $files | wc -l) files, every function within complexity $max_complexity and $max_lines lines"
