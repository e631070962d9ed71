#!/bin/sh
# Keeps the layers apart. Prints each include that breaks a rule and fails.
#   engine:      a file under src/engine includes only the engine's own headers (and system or
#                library headers).
#   foundation:  a file under the foundation (core, platform, net, data, content, ui_common)
#                reaches a feature only through the feature's entry.h, and an entry.h includes no
#                feature header but another entry.h, so that nothing of a feature's screens comes
#                along with it.
#   features:    a feature includes another feature's headers through its entry.h, or one of the
#                shared services that tools/shared_services.txt lists for it.
# Usage: check_layers.sh [ROOT] [engine|foundation|features|all]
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

# Each line of the list is a header, or a folder ending in "/", and the features that may include
# it; "#" starts a comment.
check_features() {
  # The program knows every feature; it is neither checked nor a feature to include.
  feature=$(features | tr '|' '\n' | grep -vx app | paste -sd '|' -)
  [ -z "$feature" ] && return
  services="$root/tools/shared_services.txt"
  [ -f "$services" ] || services=/dev/null
  for name in $(echo "$feature" | tr '|' ' '); do
    grep -rnE "$include($feature)/" "$root/src/$name" |
      grep -vE "${include#^}$name/" | grep -vE "\"($feature)/entry\.h\""
  done >"$scratch"
  report "A feature includes another feature's own headers (only its entry.h or a listed service):" \
    "$(awk -v src="$root/src/" '
      FILENAME == ARGV[1] {
        sub(/#.*/, "")
        if (NF < 2) next
        for (i = 2; i <= NF; i++) allowed[$1 " " $i] = 1
        prefixes[$1] = 1
        next
      }
      {
        user = substr($0, length(src) + 1); sub(/\/.*/, "", user)
        header = $0; sub(/^[^"]*"/, "", header); sub(/".*/, "", header)
        for (prefix in prefixes) {
          folder = substr(prefix, length(prefix)) == "/"
          if ((folder ? index(header, prefix) == 1 : header == prefix) && allowed[prefix " " user])
            next
        }
        print
      }' "$services" "$scratch")"
}

scratch=$(mktemp)
trap 'rm -f "$scratch"' EXIT

case $layer in
  engine) check_engine ;;
  foundation) check_foundation ;;
  features) check_features ;;
  all) check_engine; check_foundation; check_features ;;
  *) echo "unknown layer: $layer" >&2; exit 2 ;;
esac
exit $status
