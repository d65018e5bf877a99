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
for needed in libqt6widgets6 qt6-qpa-plugins; do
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
entry="$scratch/root/usr/share/applications/org.brelano.Brelano.desktop"
grep -q '^Exec=brelano$' "$entry"
icon=$(sed -n 's/^Icon=//p' "$entry")
[ -e "$scratch/root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || { echo "FAIL: no icon $icon"; exit 1; }
test "$(wc -l < "$scratch/root/usr/share/brelano/cesky.dat")" -ge 300
echo "PASS: package contents"

# The unpacked program, in a bin folder the user cannot write, as installed:
# it starts, and closing it keeps the settings in the user's folder.
chmod a-w "$scratch/root/usr/bin"
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config" LC_ALL=C.UTF-8
mkdir -p "$HOME"
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    set -e
    source "$1/tests/system/x11-helpers.sh"
    QT_QPA_PLATFORM=xcb "$2/usr/bin/brelano" &
    pid=$!
    wait_for_windows Brelano 1
    press_escape_in_main_window
    wait_for_exit $pid
' _ "$source" "$scratch/root"
[ -f "$XDG_CONFIG_HOME/brelano/Nastavení.ini" ] || { echo "FAIL: no settings in the user folder"; exit 1; }
[ ! -e "$scratch/root/usr/bin/Nastavení.ini" ] || { echo "FAIL: settings beside the installed program"; exit 1; }
echo "PASS: the installed program keeps its settings in the user's folder"
