#!/usr/bin/env bash
# scripts/run.sh on a build folder already configured for this build type and these
# compilers builds without running CMake's configure again, whether the cache names the
# compilers as given or, as CMake writes them, by their full paths; another build type,
# another compiler, or a folder never configured, is configured. A stand-in cmake records
# what it was asked.
set -euo pipefail
ROOT="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/build"
cat > "$work/bin/cmake" <<'FAKE'
#!/usr/bin/env bash
echo "$*" >> "$CMAKE_CALLS"
FAKE
chmod +x "$work/bin/cmake"
export CMAKE_CALLS="$work/calls"
source "$ROOT/scripts/env.sh"
printf 'CMAKE_BUILD_TYPE:STRING=Debug\nCMAKE_C_COMPILER:UNINITIALIZED=%s\nCMAKE_CXX_COMPILER:UNINITIALIZED=%s\n' "${CC:-cc}" "${CXX:-c++}" \
  > "$work/build/CMakeCache.txt"
: > "$work/build/build.ninja"
starts() { : > "$CMAKE_CALLS"; PATH="$work/bin:$PATH" BUILD_DIR="$work/build" bash "$ROOT/scripts/run.sh" >/dev/null; }
fail=0
starts
if grep -q -- '-S ' "$CMAKE_CALLS"; then echo "a warm start configured again: $(cat "$CMAKE_CALLS")"; fail=1; fi
grep -q -- '--build' "$CMAKE_CALLS" || { echo "a warm start did not build"; fail=1; }
BUILD_TYPE=Release starts
grep -q -- '-DCMAKE_BUILD_TYPE=Release' "$CMAKE_CALLS" || { echo "another build type was not configured"; fail=1; }
# The cache as CMake itself writes it: the compilers' full paths.
cache_with() {
  printf 'CMAKE_BUILD_TYPE:STRING=Debug\nCMAKE_C_COMPILER:STRING=%s\nCMAKE_CXX_COMPILER:STRING=%s\n' "$1" "$2" \
    > "$work/build/CMakeCache.txt"
}
cc_path="$(command -v "${CC:-cc}")"
cxx_path="$(command -v "${CXX:-c++}")"
cache_with "$cc_path" "$cxx_path"
starts
if grep -q -- '-S ' "$CMAKE_CALLS"; then echo "a warm start on a cache naming $cc_path configured again"; fail=1; fi
grep -q -- '--build' "$CMAKE_CALLS" || { echo "a warm start on full paths did not build"; fail=1; }
# Another compiler than the folder's own: a program that exists but is not the one CC names.
cache_with "$cc_path" "$(command -v sh)"
starts
grep -q -- '-S ' "$CMAKE_CALLS" || { echo "another C++ compiler in the cache was not configured"; fail=1; }
cache_with "$cc_path" "$cxx_path"
rm "$work/build/build.ninja"
starts
grep -q -- '-S ' "$CMAKE_CALLS" || { echo "a folder never configured was not configured"; fail=1; }
exit "$fail"
