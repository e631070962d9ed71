#!/usr/bin/env bash
# incremental_build_test.sh SOURCE PACK CMAKE NINJA: the build rules of cmake/targets.cmake on a
# small project of their own. A fresh build packs; an unchanged one runs nothing at all, neither
# CMake nor the pack tool; an edited sound, a new folder of sounds, a deleted packed file and a new
# source file are each seen.
set -euo pipefail
readonly source=$1 pack=$2 cmake=$3 ninja=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
readonly project=$work/project build=$work/build packed=$work/build/packed/cdn/Android/sound/se
export XDG_CACHE_HOME=$work/cache

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

build() { "$cmake" --build "$build" 2>&1; }

# A change made after the last build, whatever the clock's grain: the change waits until a file
# written now is newer than the build's log. A change dated ahead of the clock instead left CMake's
# regenerated manifest older than its inputs, and ninja gave up on it as still dirty.
touch_later() {
  until touch "$work/probe" && [ "$work/probe" -nt "$build/.ninja_log" ]; do :; done
  touch "$@"
}

sounds() { printf 'path\tvoice\tnotes\nbundles/sound/se/_/%s\tsine\t%s\n' "$2" "$3" >"$1/sounds.tsv"; }

mkdir -p "$project/sample/demo" "$project/src/demo"
cat >"$project/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.25)
project(incremental LANGUAGES NONE)
add_executable(pack IMPORTED)
set_target_properties(pack PROPERTIES IMPORTED_LOCATION "$pack")
include("$source/cmake/targets.cmake")
tavro_add_content()
tavro_glob_sources(sources src)
file(WRITE \${PROJECT_BINARY_DIR}/sources.txt "\${sources}")
CMAKE
sounds "$project/sample/demo" menu001 "C5 E5"
touch "$project/src/demo/first.cpp"
"$cmake" -S "$project" -B "$build" -G Ninja -DCMAKE_MAKE_PROGRAM="$ninja" >/dev/null

build >/dev/null
[ -f "$packed/menu001" ] || fail "a fresh build packs"
[[ $(build) == *"no work to do"* ]] || fail "an unchanged build runs nothing: $(build)"

before=$(md5sum <"$packed/menu001")
sounds "$project/sample/demo" menu001 "G5:2"
touch_later "$project/sample/demo/sounds.tsv"
build >/dev/null
[ "$(md5sum <"$packed/menu001")" != "$before" ] || fail "an edited sound is packed again"

mkdir "$project/sample/more"
sounds "$project/sample/more" menu002 "E5"
touch_later "$project/sample"
build >/dev/null
[ -f "$packed/menu002" ] || fail "a new folder of sounds is packed"

rm "$packed/menu001"
build >/dev/null
[ -f "$packed/menu001" ] || fail "a deleted packed file is made again"

mkdir "$project/src/demo/more"
touch "$project/src/demo/more/second.cpp"
touch_later "$project/src/demo"
build >/dev/null
grep -q second.cpp "$build/sources.txt" || fail "a new source file is globbed"
