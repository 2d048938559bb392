#!/usr/bin/env bash
# Checks the Debian package that scripts/package.sh builds: lintian, the desktop entry, the
# AppStream metainfo, the installed files, the manual page against the --help texts, and one
# worksheet written by the packaged program. Fails at the first problem.
set -euo pipefail
cd "$(dirname "$0")/.."

deb=$(scripts/package.sh)
echo "== Package checks: $deb"

# Errors and warnings fail; informational tags are shown.
lintian --display-info --fail-on error,warning "$deb"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root/unpacked"
files="$root/unpacked"

id=pl.ruzerod.Dudedur
expected=(
    usr/bin/dudedur
    usr/libexec/dudedur/dudedur-window
    usr/libexec/dudedur/dudedur-serve
    usr/share/applications/$id.desktop
    usr/share/metainfo/$id.metainfo.xml
    usr/share/icons/hicolor/scalable/apps/$id.svg
    usr/share/man/man1/dudedur.1.gz
    usr/share/doc/dudedur/copyright
    usr/share/doc/dudedur/changelog.gz
    lib/systemd/system/dudedur-serve.service
    usr/share/doc/dudedur/examples/nginx-dudedur
)
for size in 16 32 48 64 128 256; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
for path in "${expected[@]}"; do
    [ -f "$files/$path" ] || { echo "missing from the package: /$path" >&2; exit 1; }
done

depends=$(dpkg-deb -f "$deb" Depends)
for font in fonts-dejavu-core fonts-dejavu-extra; do
    [[ ", $depends," == *", $font,"* ]] || { echo "Depends lacks $font: $depends" >&2; exit 1; }
done
# The window's Qt libraries come from dpkg-shlibdeps reading the window's executable.
[[ "$depends" == *libqt6widgets6* ]] || { echo "Depends lacks Qt's widgets: $depends" >&2; exit 1; }
if grep -qE -- '-dev\b' <<<"$depends"; then
    echo "Depends names a build package: $depends" >&2
    exit 1
fi

# desktop-file-validate reports warnings and hints without failing: any output is a problem.
report=$(desktop-file-validate "$files/usr/share/applications/$id.desktop" 2>&1) || true
if [ -n "$report" ]; then
    echo "$report" >&2
    exit 1
fi

# The menu entry starts a program the package holds.
exec_path=$(sed -n 's/^Exec=//p' "$files/usr/share/applications/$id.desktop")
[ -x "$files$exec_path" ] || { echo "the desktop entry starts $exec_path, not in the package" >&2; exit 1; }

# The metainfo on its own, then with the desktop entry it launches, as software centres read them.
appstream_check() {
    local report status
    report=$(appstreamcli "$@" 2>&1) && status=0 || status=$?
    if [ "$status" -ne 0 ] || grep -qE '^ *[EW]: ' <<<"$report"; then
        echo "appstreamcli $*:" >&2
        echo "$report" >&2
        exit 1
    fi
}
appstream_check validate --no-net "$files/usr/share/metainfo/$id.metainfo.xml"
appstream_check validate-tree --no-net "$files"

# Every command and option that a --help text names is described in the manual page.
program="$files/usr/bin/dudedur"
manual=$(gzip -dc "$files/usr/share/man/man1/dudedur.1.gz" | sed 's/\\-/-/g')
for command in $("$program" --help | sed -nE 's/^  ([a-z]+) .*/\1/p'); do
    if ! grep -qx -- ".B $command" <<<"$manual"; then
        echo "dudedur --help names the command $command, which the manual page does not" >&2
        exit 1
    fi
done
for command in "" generate catalogue settings serve; do
    options=$("$program" ${command:+"$command"} --help | grep -oE -- '(^|[ ,|])--?[a-z][a-z-]*' |
        sed 's/^[ ,|]//' | sort -u)
    for option in $options; do
        if ! grep -qE -- "(^|[^a-z-])$option([^a-z-]|\$)" <<<"$manual"; then
            echo "dudedur $command --help names $option, which the manual page does not" >&2
            exit 1
        fi
    done
done

# Every place that names the version agrees with the package's, which comes from CMake's project.
version=$(dpkg-deb -f "$deb" Version)
declare -A named=(
    ["dudedur --version"]=$("$program" --version | sed -n 's/^Dudedur //p')
    ["the changelog's last entry"]=$(gzip -dc "$files/usr/share/doc/dudedur/changelog.gz" |
        sed -nE '1s/^dudedur \(([^)]*)\).*/\1/p')
    ["the metainfo's newest release"]=$(grep -oE '<release version="[^"]*"' \
        "$files/usr/share/metainfo/$id.metainfo.xml" | head -n 1 | cut -d '"' -f 2)
    ["the manual page's title"]=$(sed -nE 's/^\.TH .*"Dudedur ([^"]*)".*/\1/p' <<<"$manual")
)
for place in "${!named[@]}"; do
    if [ "${named[$place]}" != "$version" ]; then
        echo "$place says version '${named[$place]}', the package $version" >&2
        exit 1
    fi
done

# The command line loads none of the web server's libraries, which its executable of its own
# does.
if readelf --dynamic --wide "$program" | grep -q 'Shared library: \[libcpp-httplib'; then
    echo "the packaged dudedur needs the web server's library" >&2
    exit 1
fi

# The command line loads none of Qt's libraries; without a subcommand and without a display it
# hands over to its window, which says that there is no display, as the window run directly does.
if readelf --dynamic --wide "$program" | grep -q 'Shared library: \[libQt'; then
    echo "the packaged dudedur needs Qt's libraries:" >&2
    readelf --dynamic --wide "$program" | grep NEEDED >&2
    exit 1
fi
no_display() { env DISPLAY= WAYLAND_DISPLAY= QT_QPA_PLATFORM= "$@" 2>&1 || true; }
said=$(no_display "$program")
window_said=$(no_display "$files/usr/libexec/dudedur/dudedur-window")
if [ -z "$window_said" ] || [ "$said" != "$window_said" ]; then
    echo "the packaged dudedur without a subcommand did not start its window:" >&2
    echo "$said" >&2
    exit 1
fi

# The web server's unit runs the packaged program as a user of its own, and installing the
# package enables nothing.
unit="$files/lib/systemd/system/dudedur-serve.service"
grep -qx 'ExecStart=/usr/bin/dudedur serve .*' "$unit" || { echo "the unit starts another program" >&2; exit 1; }
grep -qx 'DynamicUser=yes' "$unit" || { echo "the unit runs as a fixed user" >&2; exit 1; }
if dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -qE 'postinst|prerm|postrm'; then
    echo "the package has maintainer scripts, which could enable the server" >&2
    exit 1
fi

# One worksheet from the packaged program, with a home of its own.
HOME="$root/home" XDG_CONFIG_HOME="$root/home/.config" \
    "$program" generate -o "$root/x.pdf" >"$root/generate.log" 2>&1 || {
    cat "$root/generate.log" >&2
    echo "the packaged dudedur generate failed" >&2
    exit 1
}
[ "$(head -c 5 "$root/x.pdf" 2>/dev/null)" = "%PDF-" ] || {
    echo "the packaged dudedur generate wrote no PDF at $root/x.pdf" >&2
    exit 1
}
echo "package checks passed"
