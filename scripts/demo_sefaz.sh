# Sourced by run.sh for the embedded demo: the demo's A1 certificate (made once, its
# password kept only in the demo's own settings file), the SEFAZ homologation stand-in
# on a free loopback port for as long as the host runs, and NF_DEMO_NFE naming the
# settings file the host points the demo companies' NF-e set-up with.
# Needs BUILD_DIR; leaves SEFAZ_PID set (empty when the stand-in did not start).
source "$(dirname "${BASH_SOURCE[0]}")/demo_comum.sh"
demo_sefaz_start() {
  local data="${XDG_DATA_HOME:-$HOME/.local/share}/norva"
  local dir="$data/sefaz"
  SEFAZ_PID=""
  mkdir -p "$dir"
  chmod 700 "$dir"
  if [ ! -s "$dir/demo.ini" ] || [ ! -s "$dir/a1.pfx" ]; then
    local senha
    senha="$(openssl rand -hex 16)"
    (
      cd "$dir" || exit 1
      umask 077
      openssl req -x509 -newkey rsa:2048 -nodes -keyout servidor.key -out servidor.crt -days 3650 \
        -subj "/CN=127.0.0.1" -addext "subjectAltName=IP:127.0.0.1" >/dev/null 2>&1 &&
      openssl req -x509 -newkey rsa:2048 -nodes -keyout a1.key -out a1.crt -days 3650 \
        -subj "/CN=FRIGORIFICO DEMO LTDA:11444777000161" >/dev/null 2>&1 &&
      # The password reaches openssl on a descriptor, never on its command line.
      openssl pkcs12 -export -in a1.crt -inkey a1.key -out a1.pfx -passout fd:3 3<<<"$senha" >/dev/null 2>&1 &&
      rm -f a1.key &&
      printf '[Certificado]\nArquivo=%s\nSenha=%s\n[Sefaz]\nServidores=%s\n' \
        "$dir/a1.pfx" "$senha" "$dir/servidores.ini" > demo.ini
    ) || { echo "The demo certificate could not be made (openssl); the NF-e send will not be set up." >&2; return 0; }
  fi
  rm -f "$dir/servidores.ini"
  # The suppliers' NF-e and the carriers' CT-e the demo company receives were authorised by
  # their own states before the demo started: the stand-in answers their consultation and
  # takes the company's confirmation of them under these protocols.
  printf '%s\n' "# The NF-e issued to the demo company by its suppliers, and the CT-e of their carriers:" \
    "# access key and protocol." \
    "35261233444555000181550010000045211123456786 135260000012345" \
    "43261277338899000181550010000073011730173010 143260000073011" \
    "43261288776655000105570010000007811000007810 143260000007811" > "$dir/autorizadas.txt"
  "$BUILD_DIR/platform/edoc/sefaz/norva_sefaz" --cert "$dir/servidor.crt" --key "$dir/servidor.key" \
    --client "$dir/a1.crt" --servers "$dir/servidores.ini" --authorised "$dir/autorizadas.txt" > "$dir/sefaz.log" 2>&1 &
  SEFAZ_PID=$!
  if ! demo_espera_arquivo "$dir/servidores.ini" "$SEFAZ_PID"; then
    echo "The SEFAZ stand-in did not start (see $dir/sefaz.log); the NF-e send will not be set up." >&2
    SEFAZ_PID=""
    return 0
  fi
  export NF_DEMO_NFE="$dir/demo.ini"
}
