# Sourced by run.sh for the embedded demo: the outside webhook's receiver on a free
# loopback HTTPS port for as long as the host runs, with a certificate of its own (made
# once), and NF_DEMO_WEBHOOK naming the settings file the host points the demo's registry
# row of the webhook API with. What the receiver got is in its folder's recebidos.log;
# the module's own log of each call is NORVA_MAT.INTEGRACAO_LOG.
# Needs BUILD_DIR; leaves WEBHOOK_PID set (empty when the receiver did not start).
demo_webhook_start() {
  local data="${XDG_DATA_HOME:-$HOME/.local/share}/norva"
  local dir="$data/webhook"
  WEBHOOK_PID=""
  mkdir -p "$dir"
  chmod 700 "$dir"
  if [ ! -s "$dir/servidor.crt" ] || [ ! -s "$dir/servidor.key" ]; then
    (
      cd "$dir" || exit 1
      umask 077
      openssl req -x509 -newkey rsa:2048 -nodes -keyout servidor.key -out servidor.crt -days 3650 \
        -subj "/CN=127.0.0.1" -addext "subjectAltName=IP:127.0.0.1" >/dev/null 2>&1
    ) || { echo "The webhook's certificate could not be made (openssl); the webhook will not be set up." >&2; return 0; }
  fi
  rm -f "$dir/webhook.ini"
  "$BUILD_DIR/services/integrations/webhook/norva_webhook" --cert "$dir/servidor.crt" --key "$dir/servidor.key" \
    --settings "$dir/webhook.ini" --log "$dir/recebidos.log" > "$dir/webhook.out" 2>&1 &
  WEBHOOK_PID=$!
  local i
  for i in $(seq 1 100); do
    [ -s "$dir/webhook.ini" ] && break
    kill -0 "$WEBHOOK_PID" 2>/dev/null || break
    sleep 0.1
  done
  if [ ! -s "$dir/webhook.ini" ]; then
    echo "The webhook's receiver did not start (see $dir/webhook.out); the webhook will not be set up." >&2
    kill "$WEBHOOK_PID" 2>/dev/null || true
    WEBHOOK_PID=""
    return 0
  fi
  export NF_DEMO_WEBHOOK="$dir/webhook.ini"
}
