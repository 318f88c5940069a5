#!/usr/bin/env bash
# check_package.sh BUILD_DIR VERSION WORK_DIR
# Builds the Debian package from BUILD_DIR with CPack and checks its fields, its exact list of
# files, its dependencies, lintian, and the desktop entry and metainfo it installs.
set -euo pipefail
build=$1 version=$2 work=$3

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

rm -rf "$work"
mkdir -p "$work"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack could not build the package"; }
deb=$work/gyrelith_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no package named $(basename "$deb")"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = gyrelith ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not $version"
[ "$(field Section)" = games ] || fail "Section is '$(field Section)'"

# Every Qt library the program links, and the platform plugins it cannot open a window without.
depends=$(field Depends)
for pkg in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libqt6svg6 qt6-qpa-plugins; do
    grep -Eq "(^|, )$pkg( |,|$)" <<<"$depends" || fail "Depends lacks $pkg: $depends"
done
grep -q qt6-translations-l10n <<<"$(field Recommends)" || fail "Recommends lacks Qt's translations"

# Exactly these files, owned by root and readable by everyone; nothing from the build tree.
expected=(
    ./usr/games/gyrelith
    "./usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/gyrelith/libgyrelith-commands.so"
    "./usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/gyrelith/libgyrelith-window.so"
    ./usr/share/applications/gyrelith.desktop
    ./usr/share/bash-completion/completions/gyrelith
    ./usr/share/doc/gyrelith/changelog.gz
    ./usr/share/doc/gyrelith/copyright
    ./usr/share/icons/hicolor/scalable/apps/gyrelith.svg
    ./usr/share/man/man1/gyrelith.1.gz
    ./usr/share/metainfo/org.example.gyrelith.metainfo.xml
)
for size in 16 22 24 32 48 64 128 256; do
    expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/gyrelith.png")
done
dpkg-deb --contents "$deb" >"$work/contents"
diff <(printf '%s\n' "${expected[@]}" | sort) \
    <(awk '$1 !~ /^d/ {print $6}' "$work/contents" | sort) ||
    fail "the package's files differ from the list above (< expected, > packaged)"
awk '$2 != "root/root" {exit 1}' "$work/contents" || fail "a file not owned by root"
grep -q '^-rwxr-xr-x .* ./usr/games/gyrelith$' "$work/contents" || fail "the program is not 0755"
awk '$1 ~ /^-/ && $6 != "./usr/games/gyrelith" && $1 != "-rw-r--r--" {exit 1}' \
    "$work/contents" || fail "a data file that is not 0644"

lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 ||
    { cat "$work/lintian.log" >&2; fail "lintian"; }

dpkg-deb -x "$deb" "$work/root"
# The packaged program finds its private libraries from /usr/games.
QT_QPA_PLATFORM=offscreen "$work/root/usr/games/gyrelith" --size 1 --seed 1 --export "$work/maze.png" ||
    fail "the packaged program could not write a PNG picture"
[ -s "$work/maze.png" ] || fail "the packaged program wrote no PNG picture"
desktop-file-validate "$work/root/usr/share/applications/gyrelith.desktop" ||
    fail "desktop-file-validate"
[ -z "$(desktop-file-validate "$work/root/usr/share/applications/gyrelith.desktop")" ] ||
    fail "desktop-file-validate has remarks"
if ! appstreamcli validate-tree --no-net --pedantic "$work/root" >"$work/appstream.log" 2>&1 ||
    grep -Eq '^[EWIP]: ' "$work/appstream.log"; then
    cat "$work/appstream.log" >&2
    fail "appstreamcli validate-tree has remarks"
fi
grep -q "<release version=\"$version\"" "$work/root/usr/share/metainfo/org.example.gyrelith.metainfo.xml" ||
    fail "the metainfo lacks the $version release"
echo "gyrelith $version: package, lintian, desktop entry and metainfo are clean"
