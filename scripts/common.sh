# Sourced by the other scripts, which it moves to the project's root.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Installs those of the named Debian packages that are missing.
need_packages() {
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends "${missing[@]}" >&2
}

need_build_packages() {
    need_packages g++ cmake ninja-build nlohmann-json3-dev libcli11-dev libhbaapi-dev "$@"
}

need_test_packages() {
    need_build_packages libgtest-dev libgmock-dev libbenchmark-dev iproute2 procps "$@"
}

# configure DIRECTORY [CMAKE OPTION]...
configure() {
    cmake -S . -B "$1" -G Ninja --log-level=WARNING "${@:2}" >&2
}
