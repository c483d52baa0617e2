#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a released program holds a symbol named for tests: a probe (`...Probe`), a
# scripted service (`Scripted...`, `RecordingEnd`), the temporary data tree (`TempTree`) or
# anything named `...ForTests`. Those live in test targets (tests/support, tests/seams), which
# no released program links. The programs are those the build made under its src folder; a test
# program given with --holds must hold such symbols, so that the check is seen to find them.
#   bash releasedsymbols.sh BUILD_DIR --holds TEST_PROGRAM
set -euo pipefail

build="$1"
shift
[ "${1:-}" = --holds ] || { echo "usage: releasedsymbols.sh BUILD_DIR --holds TEST_PROGRAM" >&2; exit 2; }
witness="$2"

pattern='velmora::.*([A-Za-z]ForTests|Probe\b|Scripted[A-Z]|RecordingEnd|TempTree)'

testSymbols() {
    nm -C --defined-only "$1" | grep -E "$pattern" || true
}

if [ -z "$(testSymbols "$witness")" ]; then
    echo "releasedsymbols: no symbol for tests found in the test program $witness: the check" \
        "finds nothing" >&2
    exit 1
fi

mapfile -t programs < <(find "$build/src" -type f -perm -u+x -name 'velmora*' ! -name '*.so' | sort)
if [ "${#programs[@]}" -eq 0 ]; then
    echo "releasedsymbols: no program under $build/src" >&2
    exit 1
fi
status=0
for program in "${programs[@]}"; do
    found="$(testSymbols "$program")"
    if [ -n "$found" ]; then
        echo "releasedsymbols: ${program#"$build"/} holds symbols for tests:"
        echo "$found" | sed 's/^[0-9a-f]* . /    /' | sort -u | head -20
        status=1
    fi
done
if [ "$status" -eq 0 ]; then
    echo "releasedsymbols: no symbol for tests in ${#programs[@]} programs:" \
        "$(printf '%s ' "${programs[@]##*/}")"
fi
exit "$status"
