# Sourced by run.sh for the embedded demo: the e-document manager stand-in on a free
# loopback HTTPS port for as long as the host runs, with a certificate of its own (made
# once) and the demo's manager login (made once, kept only in its credentials file,
# readable by its owner alone), answering from the documents of the demo's data files;
# NF_DEMO_MANAGER names the settings file the host points the demo companies' manager
# settings with. The stand-in's log of the requests (no login in it) is pedidos.log.
# Needs BUILD_DIR; leaves MANAGER_PID set (empty when the stand-in did not start).
source "$(dirname "${BASH_SOURCE[0]}")/demo_comum.sh"
demo_manager_start() {
  local data="${XDG_DATA_HOME:-$HOME/.local/share}/norva"
  local dir="$data/manager"
  local root
  root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
  MANAGER_PID=""
  mkdir -p "$dir"
  chmod 700 "$dir"
  demo_certificado_servidor "$dir" || { echo "The manager's certificate could not be made (openssl); the manager will not be set up." >&2; return 0; }
  if [ ! -s "$dir/credenciais.ini" ]; then
    (
      umask 077
      printf '[Manager]\nGrupo=DEMO\nUsuario=compras\nSenha=%s\n' "$(openssl rand -hex 16)" > "$dir/credenciais.ini"
    ) || { echo "The manager's login could not be made (openssl); the manager will not be set up." >&2; return 0; }
  fi
  # A login file left readable by others by an older set-up is closed again.
  chmod 600 "$dir/credenciais.ini"
  rm -f "$dir/manager.ini"
  "$BUILD_DIR/platform/edoc/manager/norva_manager" --cert "$dir/servidor.crt" --key "$dir/servidor.key" \
    --credentials "$dir/credenciais.ini" --documents "$root/platform/embedded/standin/data" \
    --settings "$dir/manager.ini" --log "$dir/pedidos.log" > "$dir/manager.out" 2>&1 &
  MANAGER_PID=$!
  if ! demo_espera_arquivo "$dir/manager.ini" "$MANAGER_PID"; then
    echo "The manager stand-in did not start (see $dir/manager.out); the manager will not be set up." >&2
    MANAGER_PID=""
    return 0
  fi
  export NF_DEMO_MANAGER="$dir/manager.ini"
}
