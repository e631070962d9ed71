# Shared by ./run, ./test and ./bench.

# dpkg rewrites this record whenever a package is installed or removed.
dpkg_record=/var/lib/dpkg/status
# Newer than the list and the record when everything the list names was installed. Asking dpkg
# costs more than the rest of ./run before the game starts, so it is asked only after a change.
packages_stamp=build/packages-installed.stamp
# What apt and dpkg hold while they work. A second installation started meanwhile would fail at
# once, so ./run started while ./test installs (or the other way round) waits for the first.
package_manager_locks=(/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock)
# How long apt itself waits for a lock taken between our look and its start, in seconds.
package_lock_timeout=600

package_manager_busy() {
  local held lock
  held=$(lslocks --noheadings --output PATH 2>/dev/null) || return 1
  for lock in "${package_manager_locks[@]}"; do
    grep -qxF "$lock" <<<"$held" && return 0
  done
  return 1
}

wait_for_package_manager() {
  command -v lslocks >/dev/null || return 0
  package_manager_busy || return 0
  echo "Waiting for the package manager, which another program is using..." >&2
  while package_manager_busy; do sleep 1; done
}

install_missing_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: make sure you have what scripts/packages.txt lists." >&2
    return
  fi
  if [ -e "$dpkg_record" ] && [ "$packages_stamp" -nt scripts/packages.txt ] &&
    [ "$packages_stamp" -nt "$dpkg_record" ]; then
    return
  fi
  # Stamped before asking, so that a change made while dpkg is being asked is seen next time. The
  # stamp in the making is this process's own: two launches at once must not take each other's.
  local new_stamp="$packages_stamp.$BASHPID"
  mkdir -p build
  touch "$new_stamp"
  local installed missing sudo=()
  # Another installation may be putting in the very packages this one would ask for.
  wait_for_package_manager
  installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
  if missing=$(grep -vxFf <(echo "$installed") scripts/packages.txt); then
    [ "$(id -u)" = 0 ] || sudo=(sudo)
    echo "Installing:" $missing >&2
    local wait_lock=(-o "DPkg::Lock::Timeout=$package_lock_timeout")
    if ! "${sudo[@]}" apt-get "${wait_lock[@]}" update -q >&2 ||
      ! "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "${wait_lock[@]}" install -qy \
        --no-install-recommends $missing >&2; then
      rm -f "$new_stamp"
      return 1
    fi
  fi
  mv -f "$new_stamp" "$packages_stamp"
}

# build PRESET [TARGET...]. Progress goes to standard error, which leaves the output to the program.
# Builds in one folder take turns: two ninjas at once (the window journeys start ./run side by
# side) rewrite each other's record of dependencies, and one of them fails.
build() {
  local preset=$1
  shift
  mkdir -p "build/$preset"
  (
    flock 9
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" >&2
    # Ninja itself, not through cmake --build, which starts CMake on every ./run only to find it.
    ninja -C "build/$preset" "$@" >&2
  ) 9>"build/$preset/build.lock"
}

# How many looks at the three largest folders run at once. Each look is a program of its own,
# whose start costs about as much as a few hundred files looked at, so more of them gain nothing.
changed_since_looks=6

# Whether a file of the project is newer than the stamp. The three largest folders' entries are
# dealt out among looks that run beside each other and beside the look at the rest, which takes
# two fifths as long as one look at everything, a file after another.
changed_since() {
  local found
  found=$(
    shopt -s dotglob nullglob
    entries=(src/* assets/* sample/*)
    for ((look = 0; look < changed_since_looks; look++)); do
      share=()
      for ((at = look; at < ${#entries[@]}; at += changed_since_looks)); do
        share+=("${entries[at]}")
      done
      [ ${#share[@]} = 0 ] || find "${share[@]}" -newer "$1" -print -quit &
    done
    # An entry added to or taken from one of them is a change of the folder itself.
    [[ src -nt $1 || assets -nt $1 || sample -nt $1 ]] && echo changed
    find . \( -path ./build -o -path ./.git -o -path ./.cache -o -path ./src -o -path ./assets \
      -o -path ./sample \) -prune -o -newer "$1" -print -quit
    wait
  )
  [ -n "$found" ]
}

# build_when_changed PRESET [TARGET...]: builds as build does, unless no file of the project and no
# package has changed since these targets were last built. Ninja's own look at an unchanged build
# reads its record of every source, header and packed asset and looks at each, which delays the
# game's start by about twice as long as a look at the project's files alone. A file deleted inside
# build/ is not noticed: removing build/ itself, or a build run by hand, makes it again.
build_when_changed() {
  local targets
  # Without a subshell, which would delay the game's start.
  printf -v targets '%s+' "${@:2}"
  local stamp="build/$1/built-${targets%+}.stamp"
  if [ -e "$stamp" ] && [ "$stamp" -nt "$dpkg_record" ] && ! changed_since "$stamp"; then
    return
  fi
  # Stamped before building, so that a change made during the build is seen next time; each
  # launch's stamp in the making is its own.
  local new_stamp="$stamp.$BASHPID"
  mkdir -p "build/$1"
  touch "$new_stamp"
  if ! build "$@"; then
    rm -f "$new_stamp"
    return 1
  fi
  mv -f "$new_stamp" "$stamp"
}
