#!/usr/bin/env bash
# Builds the module and starts the host program on the billing screen.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"
bash "$ROOT/scripts/deps.sh"
nf_configure
# Only what the host program needs: the module library and the host, not the tests.
cmake --build "$BUILD_DIR" -j "$JOBS" --target norva_host
if [ -x "$BUILD_DIR/host/norva_host" ]; then
  unset QT_QPA_PLATFORM_OVERRIDE
  [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && unset QT_QPA_PLATFORM
  exec "$BUILD_DIR/host/norva_host" "$@"
fi
echo "The module library is built in $BUILD_DIR; the host program is not part of this build yet."
