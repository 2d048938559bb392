#!/usr/bin/env bash
# Installs the Debian packages that building, running, testing, benchmarking and packaging
# Dudedur need.
# Only missing packages are installed, so a second run is quick and changes nothing.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config git
    qt6-base-dev qt6-translations-l10n libcairo2-dev libpango1.0-dev zlib1g-dev
    fonts-dejavu-core fonts-dejavu-extra
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev clang-format
    poppler-utils qpdf mupdf-tools
    xvfb xauth x11-utils
    dpkg-dev file lintian desktop-file-utils appstream
    hyperfine time wrk
    libcpp-httplib-dev chromium chromium-driver python3-selenium
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
as_root=()
if [ "$(id -u)" -ne 0 ]; then
    as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
