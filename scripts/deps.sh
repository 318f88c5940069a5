# Sourced by the other scripts: installs the Debian packages the build and tests need.
# Usage: install_missing PACKAGE...
install_missing() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

BUILD_PACKAGES=(g++ cmake ninja-build qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools
    libgl-dev libx11-dev libgeos-dev lib3mf-dev libeigen3-dev libpng-dev libgif-dev libwebp-dev)
TEST_PACKAGES=(clang-format libgtest-dev libbenchmark-dev xvfb xdotool imagemagick poppler-utils
    cups cups-client cups-bsd printer-driver-cups-pdf
    dpkg-dev file lintian appstream desktop-file-utils qt6-translations-l10n bash-completion
    python3-svgelements python3-shapely clang-14 libclang-rt-14-dev
    libpolyclipping-dev admesh prusa-slicer unzip chromium chromium-driver python3-selenium
    python3-ezdxf)
