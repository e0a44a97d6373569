# The Debian 12 packages that ./play and ./check need, and how they get them.

play_packages=(
    g++ cmake ninja-build pkg-config python3
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libpng-dev zlib1g-dev libwebp-dev libpango1.0-dev
    libcurl4-openssl-dev rapidjson-dev libpugixml-dev libcli11-dev
    # The asset bake.
    librsvg2-bin optipng webp abcmidi fluidsynth fluid-soundfont-gm sox libsox-fmt-mp3 lame
    # Running: fonts, OpenGL, https, links and e-mail.
    fonts-quicksand fonts-noto-core fonts-noto-cjk
    libgl1 libgl1-mesa-dri libegl1 libegl-mesa0 libgles2
    ca-certificates xdg-utils
)

check_packages=(
    "${play_packages[@]}"
    clang-format libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
    xvfb xauth xdotool default-jdk-headless desktop-file-utils
)

is_debian_12() {
    [[ -r /etc/os-release ]] && (. /etc/os-release && [[ ${ID-} == debian && ${VERSION_ID-} == 12 ]])
}

# Installs those of the given packages that are missing. On another system it can only name them.
install_missing() {
    if ! is_debian_12; then
        echo "This is not Debian 12, so nothing is installed for you. These packages, or their like, are needed:"
        echo "$*" | fold -s -w 76 | sed 's/^/    /'
        return
    fi

    local package missing=() as_root=()
    for package; do
        if ! dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -x installed >/dev/null; then
            missing+=("$package")
        fi
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "There is no sudo here. Please install them as root, with apt-get install, and try again." >&2
            return 1
        fi
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update || echo "Going on with the package lists that are at hand." >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends -o DPkg::Lock::Timeout=300 "${missing[@]}"
}
