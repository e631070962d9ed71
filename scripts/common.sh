# Shared by ./run, ./test and ./bench.

install_missing_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: make sure you have what scripts/packages.txt lists." >&2
    return
  fi
  local installed missing sudo=()
  installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
  missing=$(grep -vxFf <(echo "$installed") scripts/packages.txt) || return 0
  [ "$(id -u)" = 0 ] || sudo=(sudo)
  echo "Installing:" $missing >&2
  "${sudo[@]}" apt-get update -q >&2
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qy --no-install-recommends $missing >&2
}

# build PRESET [TARGET...]. Progress goes to standard error, which leaves the output to the program.
build() {
  local preset=$1
  shift
  [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" >&2
  cmake --build --preset "$preset" ${1:+--target "$@"} >&2
}
