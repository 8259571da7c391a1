# Shared by the scripts: installs what is missing and builds. Sourced, not run.

MIVEL_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# What building the program, its data and its manual pages needs; the fonts
# are those the generated pictures are drawn with; lupdate and lrelease, and
# their CMake package, make the translations; libzip reads zipped feeds;
# libosmium, with the libraries of the formats it reads, OpenStreetMap extracts;
# RapidJSON the trips of large timetables.
MIVEL_BUILD_PACKAGES=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-svg-dev libgl-dev libdeflate-dev libcanberra-dev libxcb1-dev libzip-dev help2man
    libosmium2-dev libprotozero-dev zlib1g-dev libbz2-dev libexpat1-dev liblz4-dev rapidjson-dev
    qt6-l10n-tools qt6-tools-dev
    fonts-dejavu-core fonts-comic-neue
)
# What the tests, the benchmarks and the checks of the desktop data, of the
# line files' schema, of their MIME type and of the code's names need too:
# among them a sound server to play the beeps to, a Wayland compositor, and
# Qt's own translations, which the French run's dialogs read, and osmium-tool,
# which the extracts' benchmark measures the reader against.
MIVEL_TEST_PACKAGES=(
    libgtest-dev libbenchmark-dev
    xvfb xauth x11-utils xdotool openbox imagemagick ffmpeg
    pulseaudio pulseaudio-utils libcanberra-pulse sound-theme-freedesktop
    weston qt6-wayland qt6-translations-l10n
    desktop-file-utils appstream python3-jsonschema shared-mime-info libglib2.0-bin
    clang-tidy
    osmium-tool
)
MIVEL_PACKAGES=("${MIVEL_BUILD_PACKAGES[@]}" "${MIVEL_TEST_PACKAGES[@]}")

# mivel_install_missing [package...]: installs those of the packages (by
# default MIVEL_PACKAGES) that are missing, through apt-get.
mivel_install_missing() {
    local packages=("$@")
    if [ ${#packages[@]} -eq 0 ]; then
        packages=("${MIVEL_PACKAGES[@]}")
    fi
    if ! command -v dpkg-query >/dev/null 2>&1 || ! command -v apt-get >/dev/null 2>&1; then
        echo "Not a Debian system: only Debian's packages can be installed by these scripts." >&2
        echo "Carrying on with the tools found here; these packages or their equivalents are needed:" >&2
        echo "  ${packages[*]}" >&2
        local tool
        for tool in cmake ninja c++ help2man; do
            if ! command -v "$tool" >/dev/null 2>&1; then
                echo "Cannot carry on: the command '$tool' is missing." >&2
                return 1
            fi
        done
        return 0
    fi
    local missing=()
    local package
    for package in "${packages[@]}"; do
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

# mivel_build BUILD_DIR [extra cmake arguments...]; MIVEL_GENERATOR chooses
# the build tool (Ninja by default).
mivel_build() {
    local dir="$1"
    shift
    cmake -S "$MIVEL_ROOT" -B "$dir" -G "${MIVEL_GENERATOR:-Ninja}" "$@"
    cmake --build "$dir" -j "$(nproc)"
}
