# The game on KDE Plasma's compositor, KWin, natively on Wayland, played with KWin's own input: pointer
# and keys through its fake-input protocol, the screen through its ScreenShot2 D-Bus interface
# (kwinremote.py). Headless (a virtual output, drawn with Mesa's software renderer), with the Breeze
# window decoration Plasma uses, on a session bus of its own.
# Usage: bash kde.sh PATH/TO/quibbix

source "$(dirname "$0")/game.sh"
BIN=${1:?usage: kde.sh PATH/TO/quibbix}
source "$E2E_HERE/cutcheck.sh"

e2e_init kde

SCREEN_W=1024 SCREEN_H=768

# --- KWin, with its session bus ----------------------------------------------------------------------
# Only KWin and the test's client share this bus; the game keeps the absent one e2e_init gave it.
KDE_BUS=unix:path=$E2E_TMP/run/kde-bus
on_kde_bus=(env DBUS_SESSION_BUS_ADDRESS="$KDE_BUS")
e2e_bg dbus dbus-daemon --session --nofork --nopidfile --address="$KDE_BUS"
e2e_wait_for 10 test -S "$E2E_TMP/run/kde-bus" || e2e_die "no session bus: $(cat "$E2E_TMP/dbus.log")"
# Debian's kwin_wayland carries a file capability (to raise its own limits), which a container may
# refuse to grant; a copy carries none. It keeps its name: KWin finds its own things by it.
mkdir "$E2E_TMP/kwin"
cp "$(command -v kwin_wayland)" "$E2E_TMP/kwin/kwin_wayland" || e2e_die "no kwin_wayland"
export WAYLAND_DISPLAY=quibbix-kde
# Fake input and screenshots are for programs whose desktop entries name them; the test is none.
e2e_bg kwin "${on_kde_bus[@]}" KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1 \
    "$E2E_TMP/kwin/kwin_wayland" --virtual --width "$SCREEN_W" --height "$SCREEN_H" \
    --socket "$WAYLAND_DISPLAY" --no-lockscreen
kwin_up() {
    test -S "$E2E_TMP/run/$WAYLAND_DISPLAY" &&
        "${on_kde_bus[@]}" dbus-send --session --print-reply --dest=org.kde.KWin \
            /org/kde/KWin/ScreenShot2 org.freedesktop.DBus.Peer.Ping
}
e2e_wait_for 30 kwin_up || e2e_die "KWin did not start: $(cat "$E2E_TMP/kwin.log")"
e2e_log "KWin on $WAYLAND_DISPLAY"
# KWin alone draws a black desktop; Plasma's wallpaper is a layer-shell surface, as swaybg's is.
stripes "$E2E_TMP/kwin/tile.png"
e2e_bg wallpaper swaybg --output '*' --image "$E2E_TMP/kwin/tile.png" --mode tile

# --- the game, played through KWin's fake input ------------------------------------------------------
# A shot is KWin's picture of that moment.
COMPOSITOR=KWin
REMOTE_CLIENT=("${on_kde_bus[@]}" "$E2E_PYTHON" "$E2E_HERE/kwinremote.py")
# Breeze draws minimise and close on a question's title bar.
QUESTION_MINIMISE=1
STILL_SHOTS=0
BOARD_MINIMISES=1
source "$E2E_HERE/ondesktop.sh"
