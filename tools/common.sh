# What ./play, ./check, ./bench and .ci/run share. Source it.
# shellcheck shell=bash

set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cores=$(getconf _NPROCESSORS_ONLN)

# packages GROUP...: the names in those groups of packages.txt.
packages() {
    awk -v wanted=" $* " '/^\[/ { on = index(wanted, " " substr($1, 2, length($1) - 2) " "); next }
                          on && /^[a-z]/ { print $1 }' "$root/tools/packages.txt"
}

# install_packages GROUP...: installs those that are missing. Without apt it only names them, on the first build.
install_packages() {
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        [ -f "$root/build/build.ninja" ] ||
            echo "There is no apt here. The build needs this system's equivalents of: $(packages "$@" | xargs)" >&2
        return
    fi

    local missing=() sudo=() name
    for name in $(packages "$@"); do
        [[ $(dpkg-query --show --showformat='${Status}' "$name" 2>/dev/null) == *"ok installed"* ]] || missing+=("$name")
    done
    ((${#missing[@]} > 0)) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Packages are missing. As root, run: apt-get update && apt-get install ${missing[*]}" >&2
            return 1
        fi
        sudo=(sudo)
    fi
    echo "Installing ${missing[*]}" >&2
    "${sudo[@]}" apt-get update -qq >&2 || echo "Going on with the package lists at hand." >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# configure PRESET [OPTION...]
configure() {
    cmake -S "$root" --preset "$@" --log-level=WARNING >/dev/null
}

# build FOLDER [TARGET...]: as many compilers at once as there are cores, and memory for.
build() {
    local jobs
    jobs=$(awk -v cores="$cores" '/^MemAvailable/ { n = int($2 / 700000); print (n < 1 ? 1 : n < cores ? n : cores) }' \
        /proc/meminfo 2>/dev/null) || true
    ninja -C "$root/$1" -j "${jobs:-$cores}" "${@:2}" >&2
}

# run_tests FOLDER [CTEST OPTION...]: with neither display nor sound device.
run_tests() {
    env -u DISPLAY -u WAYLAND_DISPLAY ALSOFT_DRIVERS=null \
        ctest --test-dir "$root/$1" --parallel "$cores" --output-on-failure --no-tests=error --timeout 900 "${@:2}"
}
