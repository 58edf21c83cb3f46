#!/usr/bin/env bash
# Builds the module and starts the host program on the billing screen. On the embedded
# demo database (the default) it also starts the SEFAZ homologation stand-in with the
# demo's certificate, so that the demo's invoices can be sent and authorised, and the
# PathFind stand-in, so that the demo's load lists can be sent to trip monitoring, and the
# outside webhook's receiver, which the billing tells of the load list's reclassified goods,
# and the e-document manager stand-in, from which the purchase screens fetch the documents
# the demo company received.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"
source "$ROOT/scripts/demo_sefaz.sh"
source "$ROOT/scripts/demo_pathfind.sh"
source "$ROOT/scripts/demo_webhook.sh"
source "$ROOT/scripts/demo_manager.sh"
bash "$ROOT/scripts/deps.sh"
# A warm start does not pay for CMake's configure: ninja re-runs it when the tree asks.
nf_configure_once
# Only what the host program needs: the module library, the host and the stand-ins, not
# the tests.
cmake --build "$BUILD_DIR" -j "$JOBS" --target norva_host norva_sefaz norva_pathfind norva_webhook norva_manager
if [ -x "$BUILD_DIR/host/norva_host" ]; then
  unset QT_QPA_PLATFORM_OVERRIDE
  [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && unset QT_QPA_PLATFORM
  # A real database (another driver or a settings file) runs none of the demo's set-up.
  demo=1
  for a in "$@"; do
    case "$a" in
      --driver=EMBEDDED|--driver=embedded) ;;
      --driver|--driver=*|--config|--config=*) demo=0 ;;
    esac
  done
  prev=""
  for a in "$@"; do
    if [ "$prev" = "--driver" ] && { [ "$a" = "EMBEDDED" ] || [ "$a" = "embedded" ]; }; then demo=1; fi
    prev="$a"
  done
  SEFAZ_PID=""
  PATHFIND_PID=""
  WEBHOOK_PID=""
  MANAGER_PID=""
  if [ "$demo" = 1 ]; then
    # The demo's documents from outside are signed under the demo's own authority, which is
    # the demo's trusted one (a real database trusts the folder its settings name).
    export NORVA_EDOC_CONFIANCA="${NORVA_EDOC_CONFIANCA:-$ROOT/platform/embedded/standin/confianca}"
    # The carriers' CT-e the demo company receives, as files to import by "Importa XML".
    export NF_DEMO_DOCUMENTOS="$ROOT/platform/embedded/standin/documentos"
    demo_sefaz_start
    demo_pathfind_start
    demo_webhook_start
    demo_manager_start
    trap 'for p in $SEFAZ_PID $PATHFIND_PID $WEBHOOK_PID $MANAGER_PID; do kill "$p" 2>/dev/null || true; done' EXIT
  fi
  "$BUILD_DIR/host/norva_host" "$@"
  exit $?
fi
echo "The module library is built in $BUILD_DIR; the host program is not part of this build yet."
