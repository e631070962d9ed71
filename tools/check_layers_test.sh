#!/bin/sh
# Plants one include in a small tree of each layer and checks that the layer check answers as it
# should. Usage: check_layers_test.sh [path of check_layers.sh]
check=${1:-$(dirname "$0")/check_layers.sh}
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
failures=0

# A clean tree: the engine, a foundation folder that uses a feature's entry header, and the
# feature, whose entry header includes the foundation and another feature's entry header.
reset_tree() {
  rm -rf "$tree/src"
  mkdir -p "$tree/src/engine/base" "$tree/src/core/notice" "$tree/src/data" "$tree/src/home/launcher" \
    "$tree/src/quest" "$tree/src/app"
  echo '#include <vector>' >"$tree/src/engine/base/files.h"
  printf '#include "engine/base/files.h"\n#include "home/entry.h"\n' >"$tree/src/core/notice/toast.cpp"
  printf '#include "core/notice/toast.h"\n#include "quest/entry.h"\n' >"$tree/src/home/entry.h"
  echo '#include "engine/base/files.h"' >"$tree/src/quest/entry.h"
  echo '#include "home/entry.h"' >"$tree/src/home/launcher/launcher.h"
  mkdir -p "$tree/tools"
  echo 'quest/map/  home  # the map, for the home alone' >"$tree/tools/shared_services.txt"
}

# $1 the expected status (0 passes, 1 fails), $2 the file that gets the line, $3 the line, $4 what
# the case shows.
expect() {
  reset_tree
  mkdir -p "$(dirname "$tree/$2")"
  echo "$3" >>"$tree/$2"
  sh "$check" "$tree" >/dev/null 2>&1
  actual=$?
  if [ "$actual" -ne "$1" ]; then
    echo "FAIL: $4 ($2: $3): status $actual, expected $1"
    failures=$((failures + 1))
  fi
}

expect 0 src/core/notice/toast.cpp '#include "data/store.h"' "the foundation includes itself"
expect 0 src/data/rows.cpp '#include "quest/entry.h"' "the foundation includes an entry header"
expect 0 src/home/launcher/launcher.cpp '#include "quest/entry.h"' "a feature includes an entry header"
expect 0 src/home/launcher/launcher.cpp '#include "quest/map/route.h"' "a service listed for it"
expect 0 src/app/main.cpp '#include "home/launcher/launcher.h"' "the program includes a screen"
expect 0 src/data/rows.cpp '// #include "home/launcher/launcher.h"' "a commented-out include"
expect 0 src/data/rows.cpp '#include <home/launcher.h>' "a library header"
expect 1 src/engine/base/files.cpp '#include "core/prelude.h"' "the engine includes the foundation"
expect 1 src/core/notice/toast.cpp '#include "home/launcher/launcher.h"' "the foundation includes a screen"
expect 1 src/data/rows.h '  #  include "quest/scene.h"' "an indented include"
expect 1 src/data/rows.cpp '#include "app/settings.h"' "the foundation includes the program"
expect 1 src/quest/entry.h '#include "home/launcher/launcher.h"' "an entry header includes a screen"
expect 1 src/quest/entry.h '#include "quest/part.h"' "an entry header includes its own feature"
expect 1 src/home/launcher/launcher.cpp '#include "quest/scene.h"' "a feature includes a screen"
expect 1 src/gacha/top.cpp '#include "quest/map/route.h"' "a service listed for another feature"
expect 1 src/quest/map.cpp '#include "home/launcher/launcher.h"' "a feature includes a screen back"

if [ "$failures" -ne 0 ]; then
  echo "$failures case(s) failed"
  exit 1
fi
