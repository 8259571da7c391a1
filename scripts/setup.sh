# Shared by scripts/test and scripts/run: installs what is missing and builds.
# Sourced, not run.

MIVEL_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
MIVEL_PACKAGES=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev libgl-dev libdeflate-dev
    libgtest-dev libbenchmark-dev
    xvfb xauth x11-utils xdotool imagemagick ffmpeg
    fonts-dejavu-core fonts-comic-neue
)

mivel_install_missing() {
    local missing=()
    local package
    for package in "${MIVEL_PACKAGES[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    echo "Installing: ${missing[*]}"
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        sudo="sudo"
    fi
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# mivel_build BUILD_DIR [extra cmake arguments...]
mivel_build() {
    local dir="$1"
    shift
    cmake -S "$MIVEL_ROOT" -B "$dir" -G Ninja "$@"
    cmake --build "$dir" -j "$(nproc)"
}
