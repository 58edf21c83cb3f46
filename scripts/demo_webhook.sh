# Sourced by run.sh for the embedded demo: the outside webhook's receiver on a free
# loopback HTTPS port for as long as the host runs, with a certificate of its own (made
# once), and NF_DEMO_WEBHOOK naming the settings file the host points the demo's registry
# row of the webhook API with. What the receiver got is in its folder's recebidos.log;
# the module's own log of each call is NORVA_MAT.INTEGRACAO_LOG.
# Needs BUILD_DIR; leaves WEBHOOK_PID set (empty when the receiver did not start).
source "$(dirname "${BASH_SOURCE[0]}")/demo_comum.sh"
demo_webhook_start() {
  local data="${XDG_DATA_HOME:-$HOME/.local/share}/norva"
  local dir="$data/webhook"
  WEBHOOK_PID=""
  mkdir -p "$dir"
  chmod 700 "$dir"
  demo_certificado_servidor "$dir" || { echo "The webhook's certificate could not be made (openssl); the webhook will not be set up." >&2; return 0; }
  rm -f "$dir/webhook.ini"
  "$BUILD_DIR/services/integrations/webhook/norva_webhook" --cert "$dir/servidor.crt" --key "$dir/servidor.key" \
    --settings "$dir/webhook.ini" --log "$dir/recebidos.log" > "$dir/webhook.out" 2>&1 &
  WEBHOOK_PID=$!
  if ! demo_espera_arquivo "$dir/webhook.ini" "$WEBHOOK_PID"; then
    echo "The webhook's receiver did not start (see $dir/webhook.out); the webhook will not be set up." >&2
    WEBHOOK_PID=""
    return 0
  fi
  export NF_DEMO_WEBHOOK="$dir/webhook.ini"
}
