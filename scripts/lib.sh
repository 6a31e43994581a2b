# Shared steps of scripts/demo and scripts/test: install what is missing,
# build with the mingw-w64 toolchain, and prepare the Wine prefix and display.
# Sourced, not run.

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# OMBRELITH_BUILD moves the build tree (each work tree can have its own).
BUILD="${OMBRELITH_BUILD:-$ROOT/build}"

export WINEPREFIX="$BUILD/wineprefix"
export WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko installers: the programs need neither.
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win64

log() { printf '== %s\n' "$*"; }

# Debian packages for each command the build and the tests use.
ensure_packages() {
    local need=()
    command -v x86_64-w64-mingw32-g++-posix >/dev/null || need+=(mingw-w64)
    command -v wine >/dev/null || need+=(wine wine64)
    [ -e /usr/lib/wine/wine64 ] || need+=(wine64)
    command -v Xvfb >/dev/null || need+=(xvfb xauth)
    command -v cmake >/dev/null || need+=(cmake)
    command -v make >/dev/null || need+=(make)
    [ -x /usr/bin/python3 ] || need+=(python3)
    [ -d /usr/src/googletest ] || need+=(googletest)
    # The demo's font sheets and banners are drawn with Pillow from the DejaVu fonts.
    /usr/bin/python3 -c 'import PIL' 2>/dev/null || need+=(python3-pil)
    [ -e /usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf ] || need+=(fonts-dejavu-core)
    command -v espeak-ng >/dev/null || need+=(espeak-ng)  # speaks the demo's voices
    if [ ${#need[@]} -gt 0 ]; then
        log "installing ${need[*]}"
        if [ "$(id -u)" -eq 0 ]; then SUDO=; else SUDO=sudo; fi
        $SUDO apt-get update -qq
        DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${need[@]}" >/dev/null
    fi
}

build_all() {
    log "configuring and building in $BUILD"
    mkdir -p "$BUILD"
    cmake -S "$ROOT" -B "$BUILD" -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64-x86_64.cmake" \
          -DCMAKE_BUILD_TYPE=Release >"$BUILD/configure.log" 2>&1 || { cat "$BUILD/configure.log"; return 1; }
    if ! cmake --build "$BUILD" -j"$(nproc)" >"$BUILD/build.log" 2>&1; then
        grep -E -B2 -A8 'error|Error' "$BUILD/build.log" | head -n 150
        log "build failed (full log: $BUILD/build.log)"
        return 1
    fi
}

# A display for the programs' windows: the caller's when there is one, else Xvfb
# at the game's own 640x480, so full-screen frames and screen captures are 1:1.
# A display number is claimed with an atomic mkdir before Xvfb starts, so runs
# started side by side never share one display.
XVFB_PID=
DISPLAY_CLAIM=
ensure_display() {
    if [ -n "${DISPLAY:-}" ] && [ "${1:-}" != force ]; then return 0; fi
    local n
    for n in $(seq 99 199); do
        { [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; } && continue
        mkdir "/tmp/.ombrelith-display-$n" 2>/dev/null || continue
        DISPLAY_CLAIM="/tmp/.ombrelith-display-$n"
        break
    done
    if [ -z "$DISPLAY_CLAIM" ]; then log "no free display number"; return 1; fi
    Xvfb ":$n" -screen 0 640x480x24 -nolisten tcp </dev/null >/dev/null 2>&1 &
    XVFB_PID=$!
    export DISPLAY=":$n"
    for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$n" ] && return 0; sleep 0.1; done
    log "Xvfb did not start"; return 1
}

# Starts a persistent wineserver and boots the prefix. Every stream goes to
# /dev/null: Wine's services inherit them and would keep callers' pipes open.
start_wine() {
    mkdir -p "$WINEPREFIX"
    wineserver -p </dev/null >/dev/null 2>&1 || true
    wine wineboot </dev/null >/dev/null 2>&1
    # Without a window manager Wine waits 2 s in DestroyWindow unless windows are unmanaged.
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >/dev/null 2>&1
}

stop_wine() {
    wineserver -k </dev/null >/dev/null 2>&1 || true
    if [ -n "$XVFB_PID" ]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
    fi
    if [ -n "$DISPLAY_CLAIM" ]; then rmdir "$DISPLAY_CLAIM" 2>/dev/null || true; fi
}
