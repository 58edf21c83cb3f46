# Sourced by the demo's stand-in scripts: the loopback server certificate they make once,
# and the wait for a stand-in to write the file that says it is listening.

# demo_certificado_servidor DIR: DIR/servidor.crt and DIR/servidor.key for 127.0.0.1,
# made once with the key readable only by its owner; fails when openssl could not make them.
demo_certificado_servidor() {
  local dir="$1"
  [ -s "$dir/servidor.crt" ] && [ -s "$dir/servidor.key" ] && return 0
  (
    cd "$dir" || exit 1
    umask 077
    openssl req -x509 -newkey rsa:2048 -nodes -keyout servidor.key -out servidor.crt -days 3650 \
      -subj "/CN=127.0.0.1" -addext "subjectAltName=IP:127.0.0.1" >/dev/null 2>&1
  )
}

# demo_espera_arquivo FILE PID: up to ten seconds for the stand-in PID to write FILE. When
# FILE is still empty the stand-in is ended and the call fails.
demo_espera_arquivo() {
  local arquivo="$1" pid="$2" i
  for i in $(seq 1 100); do
    [ -s "$arquivo" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  [ -s "$arquivo" ] && return 0
  kill "$pid" 2>/dev/null || true
  return 1
}
