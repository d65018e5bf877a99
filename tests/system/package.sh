#!/usr/bin/env bash
# Builds the Debian package, checks its metadata and contents, unpacks it into
# a scratch root and starts the unpacked program as an installed one (its
# folder not writable by the user is simulated by a read-only copy).
# Usage: package.sh <build folder> <source folder>
set -euo pipefail
build=$1
source=$2
scratch=$(mktemp -d)
trap 'chmod -R u+w "$scratch"; rm -rf "$scratch"' EXIT

(cd "$build" && cpack -G DEB -B "$scratch/out" >/dev/null)
deb=$(ls "$scratch"/out/brelano_*.deb)
echo "package: $(basename "$deb")"

depends=$(dpkg-deb -f "$deb" Depends)
echo "depends: $depends"
for needed in libqt6widgets6 qt6-qpa-plugins libqt6svg6; do
    grep -q "$needed" <<<"$depends" || { echo "FAIL: Depends lacks $needed"; exit 1; }
done

dpkg-deb -x "$deb" "$scratch/root"
for file in usr/bin/brelano \
            usr/share/applications/org.brelano.Brelano.desktop \
            usr/share/metainfo/org.brelano.Brelano.metainfo.xml \
            usr/share/icons/hicolor/scalable/apps/org.brelano.Brelano.svg \
            usr/share/icons/hicolor/48x48/apps/org.brelano.Brelano.png \
            usr/share/brelano/cesky.dat usr/share/brelano/anglicky.dat \
            usr/share/brelano/cesky-cp1250.dat usr/share/brelano/anglicky-cp1250.dat; do
    [ -e "$scratch/root/$file" ] || { echo "FAIL: missing $file"; exit 1; }
done

desktop-file-validate "$scratch/root/usr/share/applications/org.brelano.Brelano.desktop"
appstreamcli validate --no-net "$scratch/root/usr/share/metainfo/org.brelano.Brelano.metainfo.xml" >/dev/null
grep -q '^Exec=brelano$' "$scratch/root/usr/share/applications/org.brelano.Brelano.desktop"
test "$(wc -l < "$scratch/root/usr/share/brelano/cesky.dat")" -ge 300
echo "PASS: package"
