#!/usr/bin/env bash
# Builds the benchmarks in Release in their own folder and runs them, printing each
# measured path as a ratio against the raw library underneath it. The pairs are listed
# in benchmarks/ratios.tsv (program, our benchmark, its raw baseline).
#   bash scripts/bench.sh [program ...]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"
bash "$ROOT/scripts/deps.sh"
BENCH_DIR="${BENCH_DIR:-$ROOT/build-release}"
cmake -S "$ROOT" -B "$BENCH_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null

TABLE="$ROOT/benchmarks/ratios.tsv"
if [ $# -gt 0 ]; then
  PROGRAMS=("$@")
else
  mapfile -t PROGRAMS < <(grep -v '^#' "$TABLE" | cut -f1 | sort -u)
fi
cmake --build "$BENCH_DIR" -j "$JOBS" --target "${PROGRAMS[@]}"

OUT="$BENCH_DIR/bench-results"
mkdir -p "$OUT"
for prog in "${PROGRAMS[@]}"; do
  exe="$(find "$BENCH_DIR/benchmarks" -type f -name "$prog" -perm -u+x | head -1)"
  [ -n "$exe" ] || { echo "bench: $prog was not built" >&2; exit 1; }
  echo "== $prog"
  (cd "$(dirname "$exe")" && "$exe" --benchmark_format=json --benchmark_out="$OUT/$prog.json" \
      --benchmark_out_format=json >/dev/null)
done

python3 - "$TABLE" "$OUT" "${PROGRAMS[@]}" <<'PY'
import json, os, re, sys
table, out, programs = sys.argv[1], sys.argv[2], set(sys.argv[3:])
scale = {'ns': 1e-9, 'us': 1e-6, 'ms': 1e-3, 's': 1.0}
results = {}
for prog in programs:
    data = json.load(open(os.path.join(out, prog + '.json')))
    for b in data['benchmarks']:
        if b.get('run_type', 'iteration') == 'iteration':
            u = scale[b['time_unit']]
            results[(prog, b['name'])] = (b['real_time'] * u, b['cpu_time'] * u)

def show(t):
    for limit, unit, f in ((1.0, 's', 1.0), (1e-3, 'ms', 1e3), (1e-6, 'us', 1e6)):
        if t >= limit:
            return '%.3f%s' % (t * f, unit)
    return '%.1fns' % (t * 1e9)

# Each pair as a ratio of the wall-clock times (the figure a user sees) and of the CPU
# times (steadier on a shared machine, but blind to the disk's waits).
pairs = []
print('%-14s %-44s %-34s %11s %11s %7s %7s' % ('program', 'benchmark', 'raw baseline', 'ours', 'raw', 'ratio', 'cpu'))
for line in open(table):
    if line.startswith('#') or not line.strip():
        continue
    prog, ours, raw = line.rstrip('\n').split('\t')[:3]
    if prog not in programs:
        continue
    if (prog, ours) not in results or (prog, raw) not in results:
        print('%-14s %-44s missing result' % (prog, ours))
        continue
    (r1, c1), (r2, c2) = results[(prog, ours)], results[(prog, raw)]
    pairs.append((prog, ours, raw))
    print('%-14s %-44s %-34s %11s %11s %6.2fx %6.2fx' % (prog, ours, raw, show(r1), show(r2), r1 / r2, c1 / c2))

# The two sizes of a path: the ratio of their times beside the ratio of the work. A time
# ratio well above the work's says the cost grows faster than the work.
def size_of(name):
    args = [int(a) for a in re.findall(r'/(\d+)', re.sub(r'/iterations:\d+', '', name))]
    return args[-1] if args else None
def shape(name):
    return re.sub(r'/\d+', '/N', re.sub(r'/iterations:\d+', '', name))
print()
print('%-14s %-44s %15s %9s %9s' % ('program', 'benchmark at two sizes', 'sizes', 'ours', 'raw'))
seen = set()
for prog, ours, raw in pairs:
    key = (prog, shape(ours), shape(raw))
    if key in seen:
        continue
    group = sorted({(size_of(o), o, r) for p, o, r in pairs if (p, shape(o), shape(r)) == key and size_of(o)})
    if len(group) < 2:
        continue
    seen.add(key)
    (s1, o1, w1), (s2, o2, w2) = group[0], group[-1]
    print('%-14s %-44s %15s %8.2fx %8.2fx' % (prog, shape(ours), '%d -> %d (%.0fx)' % (s1, s2, s2 / s1),
                                             results[(prog, o2)][0] / results[(prog, o1)][0],
                                             results[(prog, w2)][0] / results[(prog, w1)][0]))
PY
