#!/usr/bin/env bash
# package_check_test.sh SOURCE: the check of scripts/common.sh that what scripts/packages.txt lists
# is installed. It asks dpkg only when the list or dpkg's record has changed since everything was
# found, a failed installation is asked about again, and a package manager already at work is
# waited for.
set -euo pipefail
readonly source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir -p bin scripts

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# dpkg-query lists what installed.txt holds and counts its calls; apt-get installs nothing.
cat >bin/dpkg-query <<'FAKE'
#!/bin/sh
echo x >>"$PWD/asked"
sed 's/^/installed /' "$PWD/installed.txt"
FAKE
printf '#!/bin/sh\nexit 100\n' >bin/apt-get
printf '#!/bin/sh\nexec "$@"\n' >bin/sudo
chmod +x bin/*
export PATH=$work/bin:$PATH

# Runs the check; asked tells whether it asked dpkg.
check() {
  rm -f asked
  (
    source "$source/scripts/common.sh"
    dpkg_record=$work/status
    package_manager_locks=("$work/lock")
    install_missing_packages
  ) >/dev/null 2>"$work/said"
}
asked() { [ -e asked ]; }

printf 'libfoo\nlibbar\n' >scripts/packages.txt
printf 'libfoo\nlibbar\nlibbaz\n' >installed.txt
# Written long before the first check; each later change is made after the check before it.
touch -d @1 scripts/packages.txt status

check && asked || fail "the first check did not ask dpkg"
check && ! asked || fail "an unchanged check asked dpkg again"
touch scripts/packages.txt
check && asked || fail "a changed list was not checked"
check && ! asked || fail "the changed list was checked twice"
touch status
check && asked || fail "a change to dpkg's record was not checked"

echo libqux >>scripts/packages.txt
! check || fail "a failed installation was taken for success"
asked || fail "the missing package was not looked for"
! check || fail "a failed installation was taken for success the second time"
asked || fail "after a failed installation, dpkg was not asked again"
echo libqux >>installed.txt
check && asked || fail "the installed package was not found"
check && ! asked || fail "the check was not kept once everything was installed"

# Two launches at once (the window journeys start ./run side by side) both pass, and leave one stamp.
touch status
for launch in 1 2 3 4; do check & done
for launch in 1 2 3 4; do wait -n || fail "a check run beside others failed"; done
[ "$(ls build)" = packages-installed.stamp ] || fail "checks run at once left: $(ls build)"


# Another installation at work: the check says it waits, and installs only once that one ended.
echo libwait >>scripts/packages.txt
cat >bin/apt-get <<'FAKE'
#!/bin/sh
[ -e "$PWD/released" ] || exit 100
[ "$*" = "${*%install*}" ] || echo libwait >>"$PWD/installed.txt"
FAKE
touch lock
flock lock sh -c 'touch held; sleep 2; touch released' &
holder=$!
until [ -e held ]; do sleep 0.1; done
check || fail "the check did not wait for the package manager: $(cat said)"
grep -q "Waiting for the package manager" said || fail "the wait was not said: $(cat said)"
wait "$holder"
