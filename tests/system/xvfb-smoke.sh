#!/usr/bin/env bash
# The built program on the real X11 platform, as a user runs it:
# 1. start it from a copy of its folder, wait for the window "Brelano", press
#    Esc: it ends with code 0 and leaves the four settings keys beside itself;
# 2. start it with a read-only settings file, press Esc: the window stays
#    open with the error box; close the box, make the file writable, press
#    Esc again: it ends.
# Usage: xvfb-smoke.sh <brelano executable>   (run inside xvfb-run)
set -euo pipefail
program=$1
folder=$(mktemp -d)
trap 'chmod -R u+w "$folder"; rm -rf "$folder"' EXIT
cp "$program" "$folder/brelano"
settings="$folder/Nastavení.ini"
export QT_QPA_PLATFORM=xcb

source "$(dirname "$0")/x11-helpers.sh"

# 1. A fresh start and Esc.
"$folder/brelano" &
pid=$!
wait_for_windows Brelano 1
press_escape_in_main_window
wait_for_exit $pid || { echo "FAIL: exit code $?"; exit 1; }
for key in 'Nastavení času=Bez času' 'Čas na vyplnění testu=1' 'Česká slovíčka=1' 'Cizí slovíčka=0'; do
    grep -qF "$key" "$settings" || { echo "FAIL: settings lack '$key'"; exit 1; }
done
echo "PASS: start, Esc, settings written"

# 2. A read-only settings file keeps the window open.
chmod a-w "$settings"
"$folder/brelano" &
pid=$!
wait_for_windows Brelano 1
press_escape_in_main_window
wait_for_windows Brelano 2 # the main window and the error box, both titled Brelano
kill -0 $pid || { echo "FAIL: the program ended"; exit 1; }
press_key_in "$(xdotool search --onlyvisible --name '^Brelano$' | tail -1)" Return
wait_for_windows Brelano 1
kill -0 $pid || { echo "FAIL: the program ended with the box"; exit 1; }
chmod u+w "$settings"
press_escape_in_main_window
wait_for_exit $pid || { echo "FAIL: exit code $?"; exit 1; }
echo "PASS: read-only settings keep the window open until the write succeeds"
