# The game on GNOME's compositor, mutter, natively on Wayland, played with mutter's own input: pointer
# and keys through its remote-desktop D-Bus interface, the screen through its screen-cast interface
# and PipeWire (mutterremote.py). Headless, with a virtual monitor, on a session bus of its own.
# Usage: bash gnome.sh PATH/TO/quibbix

source "$(dirname "$0")/game.sh"
BIN=${1:?usage: gnome.sh PATH/TO/quibbix}
source "$E2E_HERE/cutcheck.sh"

e2e_init gnome

SCREEN_W=1024 SCREEN_H=768

# --- mutter, with its session bus and PipeWire -------------------------------------------------------
# Only mutter and its clients of the test share this bus; the game keeps the absent one e2e_init
# gave it, as in every other test.
GNOME_BUS=unix:path=$E2E_TMP/run/gnome-bus
on_gnome_bus=(env DBUS_SESSION_BUS_ADDRESS="$GNOME_BUS")
e2e_bg dbus dbus-daemon --session --nofork --nopidfile --address="$GNOME_BUS"
e2e_wait_for 10 test -S "$E2E_TMP/run/gnome-bus" || e2e_die "no session bus: $(cat "$E2E_TMP/dbus.log")"
e2e_bg pipewire "${on_gnome_bus[@]}" pipewire
e2e_wait_for 10 test -S "$E2E_TMP/run/pipewire-0" || e2e_die "PipeWire did not start: $(cat "$E2E_TMP/pipewire.log")"
e2e_bg wireplumber "${on_gnome_bus[@]}" wireplumber
export WAYLAND_DISPLAY=quibbix-gnome
e2e_bg mutter "${on_gnome_bus[@]}" mutter --headless --virtual-monitor "${SCREEN_W}x$SCREEN_H" --wayland \
    --no-x11 --wayland-display="$WAYLAND_DISPLAY"
mutter_up() {
    test -S "$E2E_TMP/run/$WAYLAND_DISPLAY" &&
        "${on_gnome_bus[@]}" dbus-send --session --print-reply --dest=org.gnome.Mutter.RemoteDesktop \
            /org/gnome/Mutter/RemoteDesktop org.freedesktop.DBus.Peer.Ping
}
e2e_wait_for 20 mutter_up || e2e_die "mutter did not start: $(cat "$E2E_TMP/mutter.log")"
e2e_log "mutter on $WAYLAND_DISPLAY"

# --- the game, played through mutter's remote desktop -----------------------------------------------
# The first key of a new session is lost (the seat gets its keyboard with it); mutterremote.py makes
# that key itself. A shot waits until no new frame has come for a moment.
COMPOSITOR=mutter
REMOTE_CLIENT=("${on_gnome_bus[@]}" "$E2E_PYTHON" "$E2E_HERE/mutterremote.py" "$SCREEN_W" "$SCREEN_H")
# mutter draws no title bar over a question of its board.
QUESTION_MINIMISE=0
STILL_SHOTS=1
BOARD_MINIMISES=1
source "$E2E_HERE/ondesktop.sh"
