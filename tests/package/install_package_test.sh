#!/usr/bin/env bash
# Builds the Debian package from a finished build, unpacks it into a
# temporary root and converts the bundled example with the unpacked
# kalvor-judge-cli: what a user gets from the package must work on its own.
set -euo pipefail
build_dir=$1
source_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$build_dir" && cpack -G DEB -B "$work/package" >/dev/null)
deb=$(ls "$work"/package/*.deb)
dpkg-deb --field "$deb" Depends | grep -q 'libqt6widgets6' ||
  { echo "Depends lacks Qt Widgets" >&2; exit 1; }
dpkg -x "$deb" "$work/root"
for file in usr/bin/kalvor-judge usr/bin/kalvor-judge-cli \
            usr/share/applications/kalvor-judge.desktop \
            usr/share/icons/hicolor/scalable/apps/kalvor-judge.svg; do
  [ -e "$work/root/$file" ] || { echo "The package lacks $file" >&2; exit 1; }
done

"$work/root/usr/bin/kalvor-judge-cli" convert "$source_dir/examples/sample-site" "$work/out.dat"
cmp "$work/out.dat" "$source_dir/examples/sample-site.expected.dat"
echo "The unpacked package converts the example byte for byte."
