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
import json, os, sys
table, out, programs = sys.argv[1], sys.argv[2], set(sys.argv[3:])
results = {}
for prog in programs:
    data = json.load(open(os.path.join(out, prog + '.json')))
    for b in data['benchmarks']:
        if b.get('run_type', 'iteration') == 'iteration':
            results[(prog, b['name'])] = (b['real_time'], b['time_unit'])
print('%-14s %-44s %-34s %12s %12s %7s' % ('program', 'benchmark', 'raw baseline', 'ours', 'raw', 'ratio'))
for line in open(table):
    if line.startswith('#') or not line.strip():
        continue
    prog, ours, raw = line.rstrip('\n').split('\t')[:3]
    if prog not in programs:
        continue
    if (prog, ours) not in results or (prog, raw) not in results:
        print('%-14s %-44s missing result' % (prog, ours))
        continue
    (t1, u1), (t2, u2) = results[(prog, ours)], results[(prog, raw)]
    scale = {'ns': 1e-9, 'us': 1e-6, 'ms': 1e-3, 's': 1.0}
    a, b = t1 * scale[u1], t2 * scale[u2]
    print('%-14s %-44s %-34s %10.3f%s %10.3f%s %6.2fx' % (prog, ours, raw, t1, u1, t2, u2, a / b))
PY
