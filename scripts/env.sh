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
