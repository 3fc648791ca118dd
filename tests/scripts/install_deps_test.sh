#!/usr/bin/env bash
# Runs scripts/install-deps.sh twice against a fake dpkg/apt that starts with a
# few packages missing: the first run installs exactly those, the second run
# finds everything and calls no package manager at all. One of the missing
# names is only ever provided by another package (dpkg never reports it as
# installed), as on Debian's Qt 6 SVG headers.
set -euo pipefail
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
printf '%s\n' fonts-liberation2 qt6-svg-dev libqt6svg6-dev >"$work/missing"
: >"$work/calls"

cat >"$work/bin/dpkg-query" <<STUB
#!/usr/bin/env bash
name=\${!#}
grep -qx "\$name" "$work/missing" && { echo "dpkg-query: no packages found matching \$name" >&2; exit 1; }
printf 'install ok installed'
STUB
cat >"$work/bin/apt-cache" <<STUB
#!/usr/bin/env bash
echo "apt-cache \$*" >>"$work/calls"
[ "\$2" != libqt6svg6-dev ]
STUB
cat >"$work/bin/apt-get" <<STUB
#!/usr/bin/env bash
echo "apt-get \$*" >>"$work/calls"
if [ "\$1" = install ]; then
  for a in "\$@"; do grep -vx -- "\$a" "$work/missing" >"$work/m" || true; mv "$work/m" "$work/missing"; done
  grep -qx libqt6svg6-dev "$work/missing" || echo libqt6svg6-dev >>"$work/missing"
fi
STUB
printf '#!/usr/bin/env bash\nexec "$@"\n' >"$work/bin/sudo"
chmod +x "$work/bin/"*
export PATH="$work/bin:$PATH"

fail() { echo "FAIL: $*"; cat "$work/calls"; exit 1; }

"$script" >/dev/null
install=$(grep '^apt-get install ' "$work/calls") || fail "the first run installed nothing"
[ "$(echo "$install" | grep -o 'fonts-liberation2\|qt6-svg-dev\|libqt6svg6-dev' | sort | tr '\n' ' ')" = 'fonts-liberation2 qt6-svg-dev ' ] ||
  fail "the first run should install the two missing packages by their real names"

: >"$work/calls"
out=$("$script")
[ -z "$out" ] || fail "the second run printed: $out"
[ ! -s "$work/calls" ] || fail "the second run called the package manager"
echo "second run did nothing"
