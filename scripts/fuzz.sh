#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang (AddressSanitizer and UBSan, the
# whole tree instrumented) in their own folder and runs each one for a given time,
# starting from the seed corpus kept in fuzz/corpus/<target> (never written to: what a
# run finds goes to the build folder's corpus). A crash, leak or sanitizer report fails
# the run and leaves the input under <build>/artifacts/<target>/.
#   bash scripts/fuzz.sh [seconds per target (default 30)] [target ...]
# Without clang it says so and succeeds, so that CI can call it unconditionally.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"
SECONDS_PER_TARGET="${1:-30}"
shift || true
if ! command -v clang >/dev/null || ! command -v clang++ >/dev/null; then
  echo "fuzz: clang not found, fuzz targets not run"
  exit 0
fi
ALL_TARGETS=(fuzz_sql_params fuzz_float_format fuzz_ini_reader fuzz_nfe400_xml fuzz_cnab_retorno fuzz_soap_reply fuzz_nfe310_xml fuzz_documento_recebido
  fuzz_nfe200_xml fuzz_cte_xml fuzz_json fuzz_tx2 fuzz_verificacao_recebido fuzz_soap_plataforma)
if [ $# -gt 0 ]; then TARGETS=("$@"); else TARGETS=("${ALL_TARGETS[@]}"); fi
FUZZ_DIR="${FUZZ_DIR:-$ROOT/build-fuzz}"
FUZZ_JOBS="${FUZZ_JOBS:-$JOBS}"
SAN="-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S "$ROOT" -B "$FUZZ_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNF_FUZZ=ON \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_FLAGS="$SAN" -DCMAKE_CXX_FLAGS="$SAN" >/dev/null
cmake --build "$FUZZ_DIR" -j "$FUZZ_JOBS" --target "${TARGETS[@]}"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export QT_QPA_PLATFORM=offscreen
status=0
for t in "${TARGETS[@]}"; do
  exe="$FUZZ_DIR/fuzz/$t"
  seeds="$ROOT/fuzz/corpus/${t#fuzz_}"
  work="$FUZZ_DIR/corpus/$t"
  artifacts="$FUZZ_DIR/artifacts/$t/"
  mkdir -p "$work" "$artifacts"
  echo "== $t: ${SECONDS_PER_TARGET}s"
  # A target that opens the import screens loads Qt's fonts: fontconfig keeps its caches
  # for the life of the process, and LeakSanitizer takes them (and whatever they happen
  # to point at) for leaks of the first input. Leaks are not what these inputs test; a
  # crash, an overflow or undefined behaviour still stops the run.
  leaks=1
  case "$t" in fuzz_documento_recebido) leaks=0 ;; esac
  if ! ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=$leaks" "$exe" -detect_leaks="$leaks" -max_total_time="$SECONDS_PER_TARGET" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$artifacts" "$work" "$seeds" >"$FUZZ_DIR/$t.log" 2>&1; then
    echo "fuzz: $t FAILED (input in $artifacts, log in $FUZZ_DIR/$t.log)"
    tail -40 "$FUZZ_DIR/$t.log"
    status=1
  fi
  grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb|stat::new_units_added)|cov: " "$FUZZ_DIR/$t.log" | tail -4 || true
  echo "corpus: $(ls "$work" | wc -l) inputs"
done
exit $status
