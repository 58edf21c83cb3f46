# Sourced by run.sh for the embedded demo: the PathFind stand-in on a free loopback port
# for as long as the host runs, with a certificate of its own made once; NF_DEMO_PATHFIND
# names its address (the host points the demo's PathFind registry rows at it) and
# NORVA_INTEGRACOES_CAFILE trusts its certificate beside any file already named there.
# Needs BUILD_DIR; leaves PATHFIND_PID set (empty when the stand-in did not start).
source "$(dirname "${BASH_SOURCE[0]}")/demo_comum.sh"
demo_pathfind_start() {
  local data="${XDG_DATA_HOME:-$HOME/.local/share}/norva"
  local dir="$data/pathfind"
  PATHFIND_PID=""
  mkdir -p "$dir"
  chmod 700 "$dir"
  demo_certificado_servidor "$dir" || { echo "The PathFind stand-in's certificate could not be made (openssl); trip monitoring will not reach it." >&2; return 0; }
  rm -f "$dir/pathfind.url"
  "$BUILD_DIR/services/integrations/pathfind/norva_pathfind" --cert "$dir/servidor.crt" --key "$dir/servidor.key" \
    --url-file "$dir/pathfind.url" > "$dir/pathfind.log" 2>&1 &
  PATHFIND_PID=$!
  if ! demo_espera_arquivo "$dir/pathfind.url" "$PATHFIND_PID"; then
    echo "The PathFind stand-in did not start (see $dir/pathfind.log); trip monitoring will not reach it." >&2
    PATHFIND_PID=""
    return 0
  fi
  # The certificates the module trusts: the stand-in's, and those of a file already named.
  if [ -n "${NORVA_INTEGRACOES_CAFILE:-}" ] && [ "$NORVA_INTEGRACOES_CAFILE" != "$dir/confiaveis.pem" ]; then
    cat "$NORVA_INTEGRACOES_CAFILE" "$dir/servidor.crt" > "$dir/confiaveis.pem"
  else
    cp "$dir/servidor.crt" "$dir/confiaveis.pem"
  fi
  export NORVA_INTEGRACOES_CAFILE="$dir/confiaveis.pem"
  export NF_DEMO_PATHFIND="$(head -n 1 "$dir/pathfind.url")"
}
