#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of a build folder into a scratch folder and checks it with
# lintian, failing on any error or warning.
#   bash lintian.sh BUILD_DIR
set -euo pipefail

build="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

(cd "$build" && cpack -G DEB -B "$scratch" >"$scratch/cpack.log") || {
    cat "$scratch/cpack.log" >&2
    exit 1
}
deb=("$scratch"/velmora_*.deb)
[ -f "${deb[0]}" ] || { echo "lintian.sh: no package was made" >&2; exit 1; }

echo "contents of ${deb[0]##*/}:"
dpkg-deb --contents "${deb[0]}" | awk '{print "  " $6}'

# Lintian only warns when run as root, which the test command may be.
root=()
[ "$(id -u)" -eq 0 ] && root=(--allow-root)
lintian "${root[@]}" --fail-on error,warning --display-info "${deb[0]}"
echo "lintian: no errors or warnings"
