#!/bin/sh
# Fails when a program holds any of the developers' scenes: the code or the registration of a
# component that src/debug/boot, src/debug/scenes or src/debug/tests registers. A release build runs
# it on the game it has linked; a debug build's game must fail it.
# Usage: check_developer_scenes.sh ROOT PROGRAM
root=$1
program=$2

names=$(grep -hoE '^COMPONENT\([A-Za-z0-9_:]+\)' "$root"/src/debug/boot/*.cpp \
  "$root"/src/debug/scenes/*.cpp "$root"/src/debug/tests/*.cpp |
  sed -E 's/^COMPONENT\((::)?([A-Za-z0-9_:]+)\)/\2/' | sort -u | paste -sd '|' -)
if [ -z "$names" ]; then
  echo "no developers' scene registers a component below $root/src/debug" >&2
  exit 2
fi

symbols=$(nm -C --defined-only "$program") || exit 2
found=$(printf '%s\n' "$symbols" | grep -E "typeinfo for ($names)\$|[ :]($names)::" | head -20)
if [ -n "$found" ]; then
  echo "$program holds developers' scenes:"
  echo "$found"
  exit 1
fi
