# Sourced by the scripts that install what they need: install_packages installs the Debian packages among
# its arguments that are still missing, as root or through sudo, reading the package lists at most once a
# run, and refreshes the font cache after installing.

install_packages() {
    local missing=() package status
    for package in "$@"; do
        status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
        [[ $status == "install ok installed" ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    if ((EUID != 0)); then
        command -v sudo >/dev/null || { echo "Run as root or install sudo to install: ${missing[*]}" >&2; return 1; }
        sudo=(sudo)
    fi
    if [[ -z ${package_lists_updated:-} ]]; then
        "${sudo[@]}" apt-get update -qq || return
        package_lists_updated=yes
    fi
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" || return
    # A cold font cache costs about half a second at the program's first start.
    fc-cache -f >/dev/null 2>&1 || true
}
