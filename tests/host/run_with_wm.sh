#!/usr/bin/env bash
# scripts/with_wm.sh on an Xvfb display: the command runs while openbox manages the display,
# its exit code is the script's, and openbox is gone once the script ends.
set -uo pipefail
ROOT="$1"
command -v xvfb-run >/dev/null 2>&1 && command -v openbox >/dev/null 2>&1 || { echo "xvfb-run or openbox missing"; exit 77; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# The command: openbox is running beside it (a child of the script) and has the display
# (a second manager is refused while one runs); it ends with 3.
cat > "$work/cmd.sh" <<'CMD'
pid="$(pgrep -x -P "$PPID" openbox)" || { echo "no openbox beside the command"; exit 10; }
echo "$pid" > "$1/openbox.pid"
timeout 5 openbox --sm-disable >"$1/second.log" 2>&1
grep -q "already running" "$1/second.log" || { echo "the display has no manager: $(cat "$1/second.log")"; exit 12; }
exit 3
CMD
rc=0
xvfb-run -a bash "$ROOT/scripts/with_wm.sh" bash "$work/cmd.sh" "$work" || rc=$?
fail=0
[ "$rc" -eq 3 ] || { echo "with_wm.sh ended with $rc, not the command's 3"; fail=1; }
if [ -s "$work/openbox.pid" ] && kill -0 "$(cat "$work/openbox.pid")" 2>/dev/null; then
  echo "openbox still runs after the script"
  fail=1
fi
exit "$fail"
