#!/usr/bin/env bash
# Installs what is missing, builds the Debian package build/package/dudedur_<version>_amd64.deb
# and prints its path (alone on stdout; everything else goes to stderr). The program in it comes
# from a release build of its own (build/package-build): warnings as errors, Debian's hardening
# flags, prefix /usr, stripped by CPack.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/bootstrap.sh >&2

jobs=${DUDEDUR_JOBS:-2}
build=build/package-build

# Debian's flags for packaged programs: stack protector, fortified functions, read-only
# relocations bound at start-up.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDUDEDUR_WERROR=ON \
    -DDUDEDUR_BUILD_TESTS=OFF -DDUDEDUR_BUILD_BENCHMARKS=OFF -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >/dev/null
cmake --build "$build" -j "$jobs" >&2

# CPack stages its files beside the build; only the finished package goes to build/package.
rm -rf "$build/cpack" build/package
cpack --config "$build/CPackConfig.cmake" -B "$build/cpack" >"$build/cpack.log" 2>&1 || {
    cat "$build/cpack.log" >&2
    exit 1
}
mkdir -p build/package
mv "$build"/cpack/dudedur_*.deb build/package/
ls build/package/dudedur_*_amd64.deb
