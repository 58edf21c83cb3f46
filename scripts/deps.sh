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
  libqpdf-dev libxlsxwriter-dev zlib1g-dev libjpeg-dev libzint-dev libcups2-dev cups
  unixodbc unixodbc-dev libsqliteodbc sqlite3 libsqlite3-dev python3 python3-xlrd
  poppler-utils zbar-tools openssl nodejs
  # fonts-liberation carries Liberation Sans Narrow, the face of the forms' default font.
  fonts-dejavu-core fonts-liberation xauth xvfb
  qt6-translations-l10n
  openbox
)

# One look at dpkg's database for all of them (a start of the demo runs this too).
declare -A installed=()
while read -r name status; do
  [ "$status" = "install ok installed" ] && installed["$name"]=1
done < <(dpkg-query -W -f='${Package} ${Status}\n' "${PACKAGES[@]}" 2>/dev/null || true)
missing=()
for p in "${PACKAGES[@]}"; do
  [ -n "${installed[$p]:-}" ] || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "deps: installing ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The Oracle PL/SQL grammar the statement check parses with (scripts/check_oracle_sql.py),
# from the npm registry, once per user: only for the tests and CI (--oracle-grammar), not
# for the host program.
if [ "${1:-}" = "--oracle-grammar" ]; then
  # npm comes with Debian's nodejs only as a package of its own; a node that brings its
  # own npm needs nothing more.
  if ! command -v npm >/dev/null 2>&1; then
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    export DEBIAN_FRONTEND=noninteractive
    $SUDO apt-get update -qq
    $SUDO apt-get install -y -qq --no-install-recommends npm
  fi
  GRAMMAR_DIR="${NF_ORACLE_GRAMMAR:-$HOME/.cache/norva/oracle-grammar}"
  if [ ! -f "$GRAMMAR_DIR/node_modules/antlr4ts-sql/package.json" ]; then
    echo "deps: installing the Oracle grammar (antlr4ts-sql) into $GRAMMAR_DIR"
    mkdir -p "$GRAMMAR_DIR"
    rm -f "$GRAMMAR_DIR/.unavailable"
    # A machine that cannot reach the npm registry still builds and tests: the mark says
    # why the statement check cannot run, and .ci/run tells it instead of passing silently.
    if ! command -v npm >/dev/null 2>&1 ||
      ! npm install --silent --no-audit --no-fund --prefix "$GRAMMAR_DIR" antlr4ts-sql@1.1.0 >/dev/null; then
      echo "deps: the Oracle grammar could not be installed (npm or its registry is not reachable)" |
        tee "$GRAMMAR_DIR/.unavailable" >&2
    fi
  fi
fi
