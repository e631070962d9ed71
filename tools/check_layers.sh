#!/bin/sh
# Keeps the layers apart. Prints each include that breaks a rule and fails.
#   engine:      a file under src/engine includes only the engine's own headers (and system or
#                library headers).
#   foundation:  a file under the foundation (core, platform, net, data, content, ui_common)
#                reaches a feature only through the feature's entry.h, and an entry.h includes no
#                feature header but another entry.h, so that nothing of a feature's screens comes
#                along with it.
# Usage: check_layers.sh [ROOT] [engine|foundation|all]
root=${1:-$(dirname "$0")/..}
layer=${2:-all}
foundation='core platform net data content ui_common'
include='^[[:space:]]*#[[:space:]]*include[[:space:]]*"'
status=0

# $1 heading, $2 the offending lines, if any.
report() {
  [ -z "$2" ] && return
  echo "$1"
  echo "$2"
  status=1
}

check_engine() {
  report "The engine includes from above it:" \
    "$(grep -rnE "$include" "$root/src/engine" | grep -vE "${include#^}engine/")"
}

# Every folder of src/ that is neither the engine nor the foundation, as an alternation.
features() {
  for dir in "$root"/src/*/; do
    name=$(basename "$dir")
    case " engine $foundation " in *" $name "*) continue ;; esac
    printf '%s|' "$name"
  done | sed 's/|$//'
}

check_foundation() {
  feature=$(features)
  [ -z "$feature" ] && return
  dirs=
  for name in $foundation; do
    [ -d "$root/src/$name" ] && dirs="$dirs $root/src/$name"
  done
  entry="\"($feature)/entry\.h\""
  if [ -n "$dirs" ]; then
    # shellcheck disable=SC2086 # the folders are split on purpose
    report "The foundation includes a feature's own headers (only <feature>/entry.h may be):" \
      "$(grep -rnE "$include($feature)/" $dirs | grep -vE "$entry")"
  fi
  report "An entry header includes its feature's screens (only foundation and entry headers may be):" \
    "$(grep -nE "$include($feature)/" /dev/null "$root"/src/*/entry.h 2>/dev/null | grep -vE "$entry")"
}

case $layer in
  engine) check_engine ;;
  foundation) check_foundation ;;
  all) check_engine; check_foundation ;;
  *) echo "unknown layer: $layer" >&2; exit 2 ;;
esac
exit $status
