# Sourced by the other scripts. Changes to the project's root.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Installs those of the Debian packages that are missing.
need() {
    local package missing=() sudo=()
    for package; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0
    ((EUID == 0)) || sudo=(sudo)
    echo "Installing ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq --no-install-recommends "${missing[@]}"
}

need_toolchain() { need g++ make cmake ninja-build pkg-config; }

# Configures a preset, with the packages that it needs.
configure() {
    need_toolchain
    need googletest libbenchmark-dev
    case $1 in
        mips) need g++-mipsel-linux-gnu qemu-user ;;
        fuzz) need clang libclang-rt-dev ;;
    esac
    cmake --preset "$1" --no-warn-unused-cli >/dev/null
}

# Builds a preset, or the named targets of it.
build() {
    configure "$1"
    cmake --build "build/$1" -- "${@:2}"
}
