# Shared by scripts/run and scripts/test: installs the Debian packages the
# build needs (only those missing) and configures and builds the project.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD_DIR=${QUADRIVO_BUILD_DIR:-$ROOT/build}
PACKAGES=(g++ cmake ninja-build ccache qt6-base-dev libgl1-mesa-dev
          libgtest-dev libgmock-dev libbenchmark-dev libmuparser-dev
          python3-sympy qt6-translations-l10n libeigen3-dev python3-scipy libboost-dev libgmp-dev)

install_packages() {
    local missing=() p
    for p in "${PACKAGES[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
}

build_project() {
    local jobs=${QUADRIVO_JOBS:-$(nproc)}
    cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja "$@"
    cmake --build "$BUILD_DIR" -j "$jobs"
}
