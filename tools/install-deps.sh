#!/usr/bin/env bash
# Installs what building and testing Ember Vale needs and this machine lacks: the Debian packages
# named in tools/packages/debian.txt and the pinned npm packages of package-lock.json.
# It asks for nothing when everything is present, so ./play and ./test call it every time.
set -euo pipefail

root="$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.." && pwd)"
list="$root/tools/packages/debian.txt"

wanted_packages() {
    sed -e 's/#.*//' -e 's/[[:space:]]//g' "$list" | grep -v '^$'
}

# A package counts as present when it is installed, or when an installed package provides it
# (a Node.js build that bundles npm, say): asking apt for the real one would remove the provider.
present_packages() {
    dpkg-query -W -f='${db:Status-Abbrev}|${Package}|${Provides}\n' 2>/dev/null |
        awk -F'|' '$1 ~ /^ii/ {
            print $2
            n = split($3, provided, ",")
            for (i = 1; i <= n; i++) {
                name = provided[i]
                sub(/^[[:space:]]+/, "", name)
                sub(/[[:space:]].*$/, "", name)
                if (name != "") print name
            }
        }' | sort -u
}

missing_packages() {
    comm -23 <(wanted_packages | sort -u) <(present_packages)
}

as_root() {
    if [[ $(id -u) -eq 0 ]]; then
        "$@"
    elif command -v sudo >/dev/null 2>&1; then
        sudo "$@"
    else
        echo "install-deps: need root to install packages, and sudo is not installed; run this as root once" >&2
        exit 1
    fi
}

install_debian_packages() {
    local missing
    mapfile -t missing < <(missing_packages)
    if [[ ${#missing[@]} -eq 0 ]]; then
        return
    fi
    echo "install-deps: installing ${missing[*]}"
    as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"

    mapfile -t missing < <(missing_packages)
    if [[ ${#missing[@]} -ne 0 ]]; then
        echo "install-deps: still missing after apt-get install: ${missing[*]}" >&2
        exit 1
    fi
}

# npm records what it installed in node_modules/.package-lock.json; older than the lock means stale.
install_npm_packages() {
    local stamp="$root/node_modules/.package-lock.json"
    if [[ -f "$stamp" && ! "$root/package-lock.json" -nt "$stamp" && ! "$root/package.json" -nt "$stamp" ]]; then
        return
    fi
    echo "install-deps: installing the pinned npm packages"
    (cd "$root" && npm ci --no-audit --no-fund --loglevel=error)
}

install_debian_packages
install_npm_packages
