#!/usr/bin/env bash
# Installs every Debian package the build and the tests need. Idempotent: it only
# touches apt when something is missing, and only then refreshes the package lists.
set -euo pipefail

PACKAGES=(
  build-essential clang cmake ninja-build ccache pkg-config git mold time
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libqt6sql6-odbc libqt6sql6-psql
  qt6-serialport-dev libqt6svg6
  libgtest-dev libgmock-dev libbenchmark-dev
  libxml2-dev libxmlsec1-dev libxmlsec1-openssl libssl-dev
  libqpdf-dev libxlsxwriter-dev zlib1g-dev libjpeg-dev libzint-dev cups-client
  unixodbc unixodbc-dev libsqliteodbc sqlite3 libsqlite3-dev python3 python3-xlrd
  poppler-utils zbar-tools openssl
  fonts-dejavu-core fonts-liberation xauth xvfb
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "deps: installing ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
