#!/usr/bin/env bash
# build_check_test.sh SOURCE: the check of scripts/common.sh by which ./run builds only when
# something has changed. Ninja runs the first time, then after an edited, a new or a removed file,
# after a change of packages and after a failed build, and never when nothing changed.
set -euo pipefail
readonly source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/project/src/demo" "$work/project/src/late" "$work/project/assets" \
  "$work/project/sample" "$work/project/cmake"
cd "$work/project"

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# Ninja counts its calls and fails while ninja-fails exists, or when another is running in the
# same folder; CMake writes the build file.
cat >"$work/bin/ninja" <<'FAKE'
#!/bin/sh
mkdir "$TEST_WORK/running" 2>/dev/null || exit 1
echo x >>"$TEST_WORK/built"
sleep 0.05
rmdir "$TEST_WORK/running"
[ ! -e "$TEST_WORK/ninja-fails" ]
FAKE
printf '#!/bin/sh\nmkdir -p build/dev && touch build/dev/build.ninja\n' >"$work/bin/cmake"
chmod +x "$work"/bin/*
export PATH=$work/bin:$PATH TEST_WORK=$work

# Runs the check; built tells whether it ran ninja.
check() {
  rm -f "$work/built"
  (
    source "$source/scripts/common.sh"
    dpkg_record=$work/status
    build_when_changed dev game content
  ) >/dev/null 2>&1
}
built() { [ -e "$work/built" ]; }
# The file clock moves in ticks of a few milliseconds. A change waits for the tick after the last
# check, and the next check for the tick after the change: a stamp dated in the tick of a change of
# packages is not newer than the package record, and the check after it built again.
tick() {
  touch "$work/probe"
  until touch "$work/tick" && [ "$work/tick" -nt "$work/probe" ]; do :; done
}
later() { tick && "$@" && tick; }

touch -d @1 "$work/status" src/demo/a.cpp src/demo src/late src assets sample cmake .

check && built || fail "the first check did not build"
check && ! built || fail "an unchanged project was built again"
later touch src/demo/a.cpp
check && built || fail "an edited file was not built"
check && ! built || fail "the edited file was built twice"
later touch src/demo/b.cpp
check && built || fail "a new file was not built"
# The largest folders are looked at in shares, beside the rest.
for file in assets/a.png sample/a.xml src/late/a.cpp cmake/a.cmake; do
  later touch "$file"
  check && built || fail "a new $file was not built"
done
later rm src/demo/a.cpp
check && built || fail "a removed file was not built"
later mkdir src/more
check && built || fail "a new folder was not built"
later touch "$work/status"
check && built || fail "a change of packages was not built"
later touch build/dev/output
check && ! built || fail "what the build itself wrote made it build again"

later touch "$work/ninja-fails" src/demo/b.cpp
! check || fail "a failed build was taken for success"
rm "$work/ninja-fails"
check && built || fail "after a failed build, it was not built again"
check && ! built || fail "the build was not kept once it succeeded"

# Two launches at once (the window journeys start ./run side by side) both pass, building in
# turn, and leave one stamp.
later touch src/demo/b.cpp
for launch in 1 2 3 4; do check & done
for launch in 1 2 3 4; do wait -n || fail "a check run beside others failed"; done
[ "$(ls build/dev | grep -c stamp)" = 1 ] || fail "checks run at once left: $(ls build/dev)"
