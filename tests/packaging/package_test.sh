#!/usr/bin/env bash
# package_test.sh SOURCE_DIR BUILD_DIR: the desktop files pass their
# validators, `cpack` makes a Debian package that lintian accepts, and the
# package unpacked into a scratch root starts its command-line tool.
# Exits 77 (skipped) where a validator or dpkg is missing.
set -euo pipefail
src=$1
build=$2
for tool in desktop-file-validate appstreamcli dpkg-deb cpack; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing"; exit 77; }
done
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

desktop-file-validate "$src/resources/freedesktop/kypselida.desktop"
# The program's id is its own name: the project owns no domain to reverse.
appstreamcli validate --no-net --override=cid-desktopapp-is-not-rdns=info \
  "$build/resources/freedesktop/kypselida.metainfo.xml"

(cd "$build" && cpack -G DEB -B "$scratch/out" >"$scratch/cpack.log") || { cat "$scratch/cpack.log"; exit 1; }
deb=$(ls "$scratch"/out/*.deb)
dpkg-deb --field "$deb" Package Version Depends

if command -v lintian >/dev/null; then
  # Tags that do not apply to a package built from the project's own tree
  # rather than by Debian's tools: no Debian changelog, a maintainer without
  # an address, and the build's own choice of hardening flags.
  lintian --no-tag-display-limit --fail-on error,warning \
    --suppress-tags no-changelog,malformed-contact,maintainer-address-malformed,hardening-no-fortify-functions,no-manual-page,unstripped-binary-or-object,package-contains-timestamped-gzip \
    "$deb"
fi

dpkg -x "$deb" "$scratch/root"
root=$scratch/root
for f in usr/bin/kypselida usr/bin/kypselida-ide usr/share/applications/kypselida.desktop \
  usr/share/mime/packages/kypselida.xml usr/share/metainfo/kypselida.metainfo.xml \
  usr/share/icons/hicolor/scalable/apps/kypselida.svg usr/share/icons/hicolor/16x16/apps/kypselida.png \
  usr/share/icons/hicolor/512x512/apps/kypselida.png usr/share/man/man1/kypselida.1.gz \
  usr/share/doc/kypselida/copyright; do
  [ -e "$root/$f" ] || { echo "missing from the package: $f"; exit 1; }
done

"$root/usr/bin/kypselida" --version | grep -qx "kypselida [0-9.]*"
program=$scratch/program.psc
printf 'ΠΡΟΓΡΑΜΜΑ Δοκιμή\nΑΡΧΗ\n  ΓΡΑΨΕ 1 + 2\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\n' >"$program"
"$root/usr/bin/kypselida" check "$program"
[ "$("$root/usr/bin/kypselida" run "$program")" = "3 " ] || { echo "the installed tool ran the program wrongly"; exit 1; }

# The type of .psc files compiles, with its glob and the heading ΠΡΟΓΡΑΜΜΑ in
# Windows-1253 and in UTF-8 among the magic bytes.
if command -v update-mime-database >/dev/null; then
  mkdir -p "$scratch/mime/packages"
  cp "$root/usr/share/mime/packages/kypselida.xml" "$scratch/mime/packages/"
  update-mime-database "$scratch/mime"
  grep -q '^text/x-glossa:\*\.psc$' "$scratch/mime/globs"
  for heading in '\xd0\xd1\xcf\xc3\xd1\xc1\xcc\xcc\xc1' 'ΠΡΟΓΡΑΜΜΑ'; do
    grep -qaF "$(printf "$heading")" "$scratch/mime/magic" || { echo "no magic for $heading"; exit 1; }
  done
fi
echo "package: $(basename "$deb")"
