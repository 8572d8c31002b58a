#!/usr/bin/env bash
# Installs, from Debian's packages, whatever the game needs and is not there yet.
#   tools/install-deps.sh play   what building and playing needs
#   tools/install-deps.sh test   that, plus what the tests and the package checks need
#   tools/install-deps.sh bench  that, plus what the benchmarks alone need
set -euo pipefail

# Building the game alone needs nothing but these.
build_and_play=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-private-dev qt6-qpa-plugins libpulse-dev libxcb1-dev libwayland-dev
    libpng-dev libsqlite3-dev libxxhash-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n gettext appstream
    fonts-dejavu-core
)
# The tests, the end-to-end tests (X server, window manager, sound server, the
# headless Wayland compositors of the desktops people run, weston with its X server for X clients,
# and Qt's Wayland plugin; mutter's screen comes through PipeWire and GStreamer), the
# accessibility bus, its Python client and a screen reader with a voice (without one, Orca's
# speech-dispatcher has only its stand-in module, which plays a 29-second recorded notice and makes
# Orca wait for the end of it when it cuts speech short), the second compiler and its
# formatter, shellcheck for the scripts, pyflakes for the Python helpers, sqlite3 to read the player's record back, gdb (a test whose window never shows prints the program's threads), and the tools
# that build and check the package (gzip, part of every Debian system, compresses its manual page
# and changelog).
test_only=(
    libgtest-dev libgmock-dev
    xvfb xauth openbox metacity pulseaudio pulseaudio-utils xdotool imagemagick x11-utils
    x11-xserver-utils sox python3 python3-numpy
    weston xwayland qt6-wayland sway swaybg grim wtype kwin-wayland kwin-style-breeze
    mutter pipewire wireplumber gstreamer1.0-pipewire gstreamer1.0-tools gstreamer1.0-plugins-base
    python3-dbus python3-gi
    clang clang-format gdb shellcheck pyflakes3
    python3-pyatspi at-spi2-core dbus orca speech-dispatcher-espeak-ng
    dpkg-dev file lintian desktop-file-utils appstream man-db
    locales sqlite3
)

# The benchmarks (they run under the end-to-end tests' servers): Google Benchmark, the sound
# outputs the cues were compared with, and XCB's XTEST and DAMAGE for the click to new dice.
bench_only=(
    libbenchmark-dev qt6-multimedia-dev libsdl2-mixer-dev libxcb-xtest0-dev libxcb-damage0-dev
)

what=${1:-play}
packages=("${build_and_play[@]}")
case $what in
    play) ;;
    test) packages+=("${test_only[@]}") ;;
    bench) packages+=("${test_only[@]}" "${bench_only[@]}") ;;
    *)
        echo "usage: tools/install-deps.sh [play|test|bench]" >&2
        exit 2
        ;;
esac

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
as_root=()
if [ "$(id -u)" -ne 0 ]; then
    as_root=(sudo)
fi
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    if [ ${#as_root[@]} -gt 0 ] && ! command -v sudo >/dev/null; then
        echo "Please run as root or install sudo: need ${missing[*]}" >&2
        exit 1
    fi
    "${as_root[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The German end-to-end test plays in a German locale, which the system must know.
if [ "$what" != play ] && ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    echo "Generating the locale de_DE.UTF-8"
    "${as_root[@]}" sed -i 's/^# *\(de_DE\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    "${as_root[@]}" locale-gen
fi
