# Installs the Debian packages the build, the program and its tests need, when any is missing.
# Sourced by scripts/run and scripts/test.
KORVAN_PACKAGES="build-essential cmake pkg-config qt6-base-dev libgl1-mesa-dev googletest libgtest-dev libgmock-dev libbenchmark-dev fonts-ipafont-gothic qt6-translations-l10n clang libclang-rt-dev xvfb xauth"

korvan_install_missing() {
    local missing=()
    local p
    for p in $KORVAN_PACKAGES; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$p")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}
