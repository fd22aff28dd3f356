#!/bin/sh
# Installs what is missing of the named sections of packages.txt:  tools/setup.sh build run ...
set -eu

wanted=$(awk -v sections=" $* " '
    /^\[.*\]$/ { isWanted = index(sections, " " substr($0, 2, length($0) - 2) " "); next }
    isWanted && NF && !/^#/ { print $1 }' "$(dirname "$0")/packages.txt")

if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    echo "Packages are installed only on Debian and its kin. Should the build stop, install your system's" >&2
    echo "counterparts of:" $wanted >&2
    exit 0
fi

missing=
for package in $wanted; do
    dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing="$missing $package"
done
[ -n "$missing" ] || exit 0

as_root=
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
        echo "Please have root install these packages:$missing" >&2
        exit 1
    fi
    as_root=sudo
fi

echo "Installing:$missing"
$as_root apt-get -qq update
$as_root env DEBIAN_FRONTEND=noninteractive \
    apt-get -qq -o DPkg::Lock::Timeout=120 install -y --no-install-recommends $missing
