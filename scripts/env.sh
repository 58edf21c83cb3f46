# Sourced by the build scripts: one build folder, ccache shared between checkouts.
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build}"
# CI clones into another folder of the same machine: hash paths relative to the
# checkout so that it hits the cache of the session's own build.
export CCACHE_BASEDIR="$ROOT"
export CCACHE_NOHASHDIR=true
export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-10G}"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
JOBS="${JOBS:-$(nproc)}"

# clang compiles this tree in about half the time GCC takes (same libstdc++, same
# warnings); CC/CXX choose another compiler.
if [ -z "${CXX:-}" ] && command -v clang++ >/dev/null 2>&1; then
  export CC=clang CXX=clang++
fi

nf_configure() {
  local dir="${1:-$BUILD_DIR}"
  cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Debug}" \
    -DCMAKE_C_COMPILER="${CC:-cc}" -DCMAKE_CXX_COMPILER="${CXX:-c++}" >/dev/null
}

# What a start needs of the build folder: configured once, then left to ninja, which runs
# CMake again by itself when a CMakeLists.txt or a globbed folder changes. Only another
# build type or compiler than the folder's own configures it again here.
# CMake stores the compiler as the full path it found ("/usr/bin/clang") while CC names it
# ("clang"): both are resolved to the file they run before they are compared.
nf_compiler_path() {
  local found
  found="$(command -v -- "$1" 2>/dev/null)" || found="$1"
  readlink -f -- "$found" 2>/dev/null || printf '%s\n' "$found"
}

nf_configure_once() {
  local dir="${1:-$BUILD_DIR}" cache="${1:-$BUILD_DIR}/CMakeCache.txt"
  if [ -f "$dir/build.ninja" ] && [ -f "$cache" ] &&
    [ "$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$cache")" = "${BUILD_TYPE:-Debug}" ] &&
    [ "$(nf_compiler_path "$(sed -n 's/^CMAKE_C_COMPILER:[A-Z]*=//p' "$cache")")" = "$(nf_compiler_path "${CC:-cc}")" ] &&
    [ "$(nf_compiler_path "$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$cache")")" = "$(nf_compiler_path "${CXX:-c++}")" ]; then
    return 0
  fi
  nf_configure "$dir"
}
