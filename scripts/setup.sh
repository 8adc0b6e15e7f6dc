# What ./run and ./check share: installing the packages and building. Sourced by both.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

fail() {
    echo "$(basename "$0"): $*" >&2
    exit 2
}

install_packages() {
    local wanted missing=() as_root=()
    wanted=$(grep -vE '^(#|$)' "$root/packages.txt")

    if ! command -v apt-get >/dev/null; then
        [ -d "$root/build" ] || printf 'This is not a Debian system. Install the equivalents of:\n%s\n\n' "$wanted" >&2
        return
    fi

    for package in $wanted; do
        [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing: ${missing[*]}"
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure FOLDER [CMAKE OPTION...]
configure() {
    local folder=$1
    shift
    [ -f "$folder/build.ninja" ] || cmake -S "$root" -B "$folder" -G Ninja --log-level=WARNING "$@"
}

# One job per core, but no more than the memory holds.
job_count() {
    local cores by_memory
    cores=$(getconf _NPROCESSORS_ONLN)
    by_memory=$(awk '/MemTotal/ { print int($2 / 1500000) + 1 }' /proc/meminfo 2>/dev/null || echo "$cores")
    echo "${ZARN_JOBS:-$((cores < by_memory ? cores : by_memory))}"
}

# build FOLDER [TARGET...]
build() {
    local folder=$1
    shift
    ninja -C "$folder" -j "$(job_count)" "$@"
}
