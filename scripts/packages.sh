# The Debian 12 packages that Quillet needs, and the function that installs those that are missing. Sourced by ./play
# and ./check.

BUILD_PACKAGES=(
    g++ cmake ninja-build ccache mold pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libpng-dev libfreetype-dev libgl1 libegl1 libgl1-mesa-dri
    libboost1.81-dev libboost-json1.81-dev libboost-stacktrace1.81-dev
    libcurl4-openssl-dev ca-certificates libssl-dev libfmt-dev libspdlog-dev libcli11-dev
    librsvg2-dev libpango1.0-dev libmp3lame-dev libcpp-httplib-dev libbenchmark-dev libgtest-dev libgmock-dev
    fonts-lxgw-wenkai fonts-noto-color-emoji
)
TEST_PACKAGES=(clang-16)
FULL_CHECK_PACKAGES=(clang-format libclang-rt-16-dev llvm-16)

install_missing() {
    local package missing=() as_root=()
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian, so nothing is installed. The build needs the equivalents of: $*" >&2
        return
    fi
    # One query for all, as each start of dpkg-query costs a few hundredths of a second.
    local -A installed=()
    local status
    while read -r package status; do
        [[ $status != installed ]] || installed[$package]=1
    done < <(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "$@" 2>/dev/null || true)
    for package in "$@"; do
        [[ -n ${installed[$package]:-} ]] || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    echo "== Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# Builds a CMake preset, from the project's root. Further arguments go to the build.
build() {
    echo "== Building ($1)"
    cmake --preset "$1" --log-level=WARNING >/dev/null
    cmake --build --preset "$@"
}
