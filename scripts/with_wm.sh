#!/usr/bin/env bash
# Runs a command on the X display ($DISPLAY, e.g. xvfb-run's) under a window manager, as a
# person's desktop has one: openbox is started, waited for until it manages the screen,
# the command run, and openbox ended. The command's exit code is the script's.
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: with_wm.sh COMMAND [ARG...]" >&2; exit 64; }
command -v openbox >/dev/null 2>&1 || { echo "with_wm.sh: openbox is not installed (scripts/deps.sh)" >&2; exit 69; }
ready="$(mktemp -d)"
# openbox runs its --startup command once it has taken the screen over.
openbox --sm-disable --startup "touch $ready/up" >"$ready/log" 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null || true; wait "$wm" 2>/dev/null || true; rm -rf "$ready"' EXIT
for _ in $(seq 200); do
  [ -e "$ready/up" ] && break
  kill -0 "$wm" 2>/dev/null || { cat "$ready/log" >&2; echo "with_wm.sh: openbox did not start" >&2; exit 69; }
  sleep 0.05
done
[ -e "$ready/up" ] || { cat "$ready/log" >&2; echo "with_wm.sh: openbox did not take the screen" >&2; exit 69; }
rc=0
"$@" || rc=$?
exit "$rc"
