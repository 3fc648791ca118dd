#!/usr/bin/env bash
# Starts the desktop program; in a build without it (KYPS_BUILD_IDE=OFF) shows
# the check of a sample program with the command-line tool instead.
set -euo pipefail
build=${1:-build}
here=$(cd "$(dirname "$0")/.." && pwd)
if [ -x "$build/kypselida-ide" ]; then
  exec "$build/kypselida-ide" "${@:2}"
fi
sample="$here/resources/samples/hello.psc"
echo "kypselida check $sample"
"$build/kypselida" check "$sample"
