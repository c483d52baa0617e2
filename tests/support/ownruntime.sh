#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command with a fresh runtime folder of its own (XDG_RUNTIME_DIR), removed after it.
#   bash ownruntime.sh COMMAND [ARG ...]
# The accessibility bus puts its socket there, and without one in its home's cache, shared by
# every bus of the user: screen-reader tests run beside each other would take one another's bus.
set -u
runtime=$(mktemp -d "${TMPDIR:-/tmp}/velmora-runtime-XXXXXX") || exit 1
trap 'rm -rf "$runtime"' EXIT
XDG_RUNTIME_DIR="$runtime" "$@"
