# Helpers for driving a program's windows on an X server (sourced).

windows_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l; }

wait_for_windows() { # name count
    for _ in $(seq 100); do
        [ "$(windows_named "$1")" -ge "$2" ] && return 0
        sleep 0.1
    done
    echo "FAIL: no $2 window(s) named $1"
    return 1
}

press_key_in() { # window-id key
    xdotool windowfocus --sync "$1" 2>/dev/null || true
    xdotool key --clearmodifiers "$2"
}

press_escape_in_main_window() {
    press_key_in "$(xdotool search --onlyvisible --name '^Brelano$' | head -1)" Escape
}

wait_for_exit() { # pid; returns the program's exit code
    for _ in $(seq 100); do
        if ! kill -0 "$1" 2>/dev/null; then
            wait "$1"
            return $?
        fi
        sleep 0.1
    done
    echo "FAIL: the program did not end"
    kill "$1"
    return 1
}
