#!/bin/sh
# Runs a test binary against a real Secret Service: a private D-Bus session and
# a throwaway gnome-keyring, unlocked with a piped password, in a temporary home
# that is removed afterwards. Works headless and as root.
set -eu

if [ -z "${TALLYWORTH_KEYRING_INNER:-}" ]; then
    home=$(mktemp -d "${TMPDIR:-/tmp}/tallyworth-keyring.XXXXXX")
    trap 'rm -rf "$home"' EXIT INT TERM
    mkdir -p "$home/.local/share/keyrings" "$home/.config" "$home/.cache" "$home/run"
    chmod 700 "$home/run"
    export HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config" \
        XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$home/run" TALLYWORTH_KEYRING_INNER=1
    unset DBUS_SESSION_BUS_ADDRESS DISPLAY WAYLAND_DISPLAY GNOME_KEYRING_CONTROL || true
    status=0
    dbus-run-session -- "$0" "$@" || status=$?
    exit "$status"
fi

# Inside the private session bus.
eval "$(printf 'throwaway-test-password' | gnome-keyring-daemon --unlock --components=secrets)"
export GNOME_KEYRING_CONTROL
daemon_pid=${GNOME_KEYRING_PID:-}
status=0
"$@" || status=$?
if [ -n "$daemon_pid" ]; then
    kill "$daemon_pid" 2>/dev/null || true
fi
exit "$status"
