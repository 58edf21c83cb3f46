#!/usr/bin/env bash
# What a clean build costs: copies the working tree (tracked and new files) into a
# temporary folder, builds it there with the cache disabled and prints the wall time,
# the CPU time (user + sys) and the ten slowest steps.
#   bash scripts/build-stats.sh [--jobs N] [--target T] [--keep]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"
TARGET=""
KEEP=0
while [ $# -gt 0 ]; do
  case "$1" in
    --jobs) JOBS="$2"; shift 2 ;;
    --target) TARGET="$2"; shift 2 ;;
    --keep) KEEP=1; shift ;;
    *) echo "usage: $0 [--jobs N] [--target T] [--keep]" >&2; exit 2 ;;
  esac
done
bash "$ROOT/scripts/deps.sh"

WORK="$(mktemp -d "${TMPDIR:-/tmp}/nf-build-stats.XXXXXX")"
[ "$KEEP" -eq 1 ] || trap 'rm -rf "$WORK"' EXIT
mkdir -p "$WORK/src"
(cd "$ROOT" && git ls-files -co --exclude-standard -z | xargs -0 tar -cf - 2>/dev/null) | tar -xf - -C "$WORK/src"

export CCACHE_DISABLE=1
cmake -S "$WORK/src" -B "$WORK/build" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Debug}" >/dev/null
TIMES="$WORK/times"
/usr/bin/env time -f "%e %U %S" -o "$TIMES" \
  cmake --build "$WORK/build" -j "$JOBS" ${TARGET:+--target "$TARGET"} >"$WORK/build.log" 2>&1 || {
  tail -40 "$WORK/build.log"; echo "build-stats: the build failed" >&2; exit 1; }

read -r wall user sys < "$TIMES"
python3 - "$WORK/build/.ninja_log" "$wall" "$user" "$sys" "$JOBS" <<'PY'
import sys
log, wall, user, sys_t, jobs = sys.argv[1], float(sys.argv[2]), float(sys.argv[3]), float(sys.argv[4]), sys.argv[5]
steps = {}
for line in open(log):
    if line.startswith('#'):
        continue
    start, end, _, out, _ = line.rstrip('\n').split('\t')
    steps[out] = (int(end) - int(start)) / 1000.0
def mmss(s):
    return '%dm%04.1fs' % (s // 60, s % 60)
print('jobs      %s' % jobs)
print('steps     %d' % len(steps))
print('wall      %s' % mmss(wall))
print('cpu       %s (user %s, sys %s)' % (mmss(user + sys_t), mmss(user), mmss(sys_t)))
print('slowest steps:')
for out, secs in sorted(steps.items(), key=lambda kv: -kv[1])[:10]:
    print('  %7.1fs  %s' % (secs, out))
PY
