#!/usr/bin/env bash
# Builds the game as a distribution would (Release, Debian's hardening flags, warnings as errors,
# the program in /usr/games), runs the unit tests, makes the .deb with cpack and checks it: lintian
# without errors, the installed file list, the desktop entry and the metainfo through the
# validators distributions use, and the installed program under Xvfb, its sounds found in share/.
# Usage:
#   tools/check-package.sh [BUILD-DIR]     all of it (BUILD-DIR: build-release)
#   tools/check-package.sh --configure BUILD-DIR [CMAKE-OPTION...]
#                                          configures BUILD-DIR as the package is built, with the
#                                          options given on top, and no more
#   tools/check-package.sh --tested BUILD-DIR
#                                          the package and its checks from BUILD-DIR, configured so,
#                                          built and its tests passed (./check's plain build, whose
#                                          end-to-end tests drive the very program that is packaged)
set -euo pipefail
cd "$(dirname "$0")/.."

# As the package is built: Debian's flags, hardening included, and the program where Debian puts
# games. The flags are given as options, not through the environment, so that they hold for a
# folder configured before too.
configure() {
    local build=$1
    shift
    eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_CXX_FLAGS="$CPPFLAGS $CXXFLAGS" -DCMAKE_C_FLAGS="$CPPFLAGS $CFLAGS" \
        -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS" -DCMAKE_SHARED_LINKER_FLAGS="$LDFLAGS" \
        -DCMAKE_MODULE_LINKER_FLAGS="$LDFLAGS" \
        -DQUIBBIX_WERROR=ON -DQUIBBIX_BENCHMARKS=OFF -DCMAKE_INSTALL_PREFIX=/usr \
        -DCMAKE_INSTALL_BINDIR=games "$@"
}

case ${1:-} in
    --configure)
        configure "${@:2}"
        exit 0
        ;;
    --tested)
        build=${2:?usage: tools/check-package.sh --tested BUILD-DIR}
        if ! grep -qx 'CMAKE_BUILD_TYPE:STRING=Release' "$build/CMakeCache.txt" ||
            ! grep -qx 'CMAKE_INSTALL_PREFIX:PATH=/usr' "$build/CMakeCache.txt"; then
            echo "FAIL: $build was not configured as the package is (tools/check-package.sh --configure)" >&2
            exit 1
        fi
        ;;
    *)
        build=${1:-build-release}
        configure "$build" -DQUIBBIX_END_TO_END=OFF
        cmake --build "$build" -j2
        ctest --test-dir "$build" --output-on-failure -j2
        ;;
esac

rm -rf "$build/package"
(cd "$build" && cpack -G DEB)
deb=$(echo "$build"/package/quibbix_*.deb)
lintian --fail-on error "$deb"

# The desktop id, the sounds, the icon sizes and the manual pages' languages, as the build declares
# them.
# shellcheck source=/dev/null  # made by the build
source "$build/dist/package-contents.sh"
id=$QUIBBIX_APP_ID
expected=(
    usr/games/quibbix
    usr/games/quibbix-advisor
    usr/share/quibbix/best-play.table
    "usr/share/applications/$id.desktop"
    "usr/share/metainfo/$id.metainfo.xml"
    usr/share/doc/quibbix/copyright
    usr/share/doc/quibbix/changelog.gz
    usr/share/doc/quibbix/OFL-1.1.txt
)
for module in "${QUIBBIX_MODULES[@]}"; do
    expected+=("usr/$module")
done
for sound in "${QUIBBIX_SOUND_FILES[@]}"; do
    expected+=("usr/share/quibbix/sounds/$sound")
done
for size in "${QUIBBIX_ICON_SIZES[@]}"; do
    expected+=("usr/share/icons/hicolor/${size}x$size/apps/$id.png")
done
man_pages=(usr/share/man/man6/quibbix.6.gz usr/share/man/man6/quibbix-advisor.6.gz)
for language in "${QUIBBIX_MAN_LANGUAGES[@]}"; do
    man_pages+=("usr/share/man/$language/man6/quibbix.6.gz")
done
expected+=("${man_pages[@]}")
want=$(printf '%s\n' "${expected[@]}" | sort)

# The same files from `cmake --install` into a scratch root and in the package.
root=$(mktemp -d /tmp/quibbix-root.XXXXXX)
trap 'rm -rf "$root"' EXIT
DESTDIR=$root cmake --install "$build"
installed=$(cd "$root" && find . -type f -printf '%P\n' | sort)
packaged=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub("^\\./", "", $6); print $6 }' | sort)
diff -u <(echo "$want") <(echo "$installed") || { echo "FAIL: cmake --install file list" >&2; exit 1; }
diff -u <(echo "$want") <(echo "$packaged") || { echo "FAIL: package file list" >&2; exit 1; }
echo "ok   - cmake --install and the package hold exactly the expected files"

desktop-file-validate "$root/usr/share/applications/$id.desktop"
validation=$(appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml")
echo "$validation"
# Infos are advice; errors and warnings fail.
if grep -Eq '^[EW]:' <<<"$validation"; then
    echo "FAIL: appstreamcli validate reports errors or warnings" >&2
    exit 1
fi
for page in "${man_pages[@]}"; do
    man_warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l -Tutf8 -Z "$root/$page" 2>&1 >/dev/null)
    [[ -z $man_warnings ]] || { echo "FAIL: man page $page: $man_warnings" >&2; exit 1; }
done
echo "ok   - desktop entry, metainfo and the man pages pass their validators"

E2E_ARTIFACTS=$build/artifacts E2E_GEOMETRY=$build/tools/geometry \
    bash tests/e2e/installed.sh "$root/usr/games/quibbix"

# The package manager itself: install with apt-get, check every file, purge, check nothing is
# left. It changes the system, so it runs only as root (as on CI), only when no quibbix package is
# installed already, and only when apt-get would install nothing but this package, so that the purge
# leaves the machine exactly as it was.
if [[ $(id -u) -ne 0 ]]; then
    echo "skipped - apt-get install and purge (needs root)"
elif dpkg-query -W quibbix >/dev/null 2>&1; then
    echo "skipped - apt-get install and purge (a quibbix package is installed already)"
elif [[ $(apt-get install -s "./$deb" | grep -c '^Inst ') -ne 1 ]]; then
    echo "skipped - apt-get install and purge (it would install other packages too)"
else
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q "./$deb" >/dev/null
    listed=$(dpkg -L quibbix)
    missing=$(for file in "${expected[@]}"; do [[ -f /$file ]] || echo "/$file"; done)
    version=$(/usr/games/quibbix --version)
    DEBIAN_FRONTEND=noninteractive apt-get purge -y -q quibbix >/dev/null
    left=$(while read -r path; do [[ ! -e $path || -d $path ]] || echo "$path"; done <<<"$listed")
    [[ -z $missing ]] || { echo "FAIL: apt-get install left out: $missing" >&2; exit 1; }
    [[ $version == "quibbix $(dpkg-deb -f "$deb" Version)" ]] || { echo "FAIL: --version: $version" >&2; exit 1; }
    [[ -z $left ]] || { echo "FAIL: purge left: $left" >&2; exit 1; }
    echo "ok   - apt-get installs every file, the program runs, purge removes every file"
fi
