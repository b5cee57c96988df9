#!/usr/bin/env bash
# Builds the Debian package as scripts/package does (lintian included; the
# tests are not run again inside it, this test pass runs them), unpacks it
# into a temporary root and converts the bundled example with the unpacked
# kalvor-judge-cli: what a user gets from the package must work on its own,
# hardened as the distribution asks, with its pages, icons and metainfo.
#   install_package_test.sh SOURCE_DIR OUT_DIR
set -euo pipefail
source_dir=$1
out=$2
fail() { echo "FAILED: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

DEB_BUILD_OPTIONS="nocheck ${DEB_BUILD_OPTIONS:-}" "$source_dir/scripts/package" "$out" >"$work/package.log" ||
  { cat "$work/package.log" >&2; fail "scripts/package failed"; }
deb=$(tail -n 1 "$work/package.log")
[ -f "$deb" ] || fail "no package: $deb"
dpkg-deb --field "$deb" Depends | grep -q 'libqt6widgets6' || fail "Depends lacks Qt Widgets"
dpkg -x "$deb" "$work/root"
for file in usr/bin/kalvor-judge usr/bin/kalvor-judge-cli \
            usr/share/applications/kalvor-judge.desktop \
            usr/share/icons/hicolor/scalable/apps/kalvor-judge.svg \
            usr/share/icons/hicolor/48x48/apps/kalvor-judge.png \
            usr/share/metainfo/org.kalvor_judge.kalvor_judge.metainfo.xml \
            usr/share/man/man1/kalvor-judge-cli.1.gz usr/share/man/ja/man1/kalvor-judge-cli.1.gz \
            usr/share/man/man1/kalvor-judge.1.gz usr/share/man/ja/man1/kalvor-judge.1.gz \
            usr/share/doc/kalvor-judge/copyright usr/share/doc/kalvor-judge/changelog.gz; do
  [ -e "$work/root/$file" ] || fail "The package lacks $file"
done
appstreamcli validate --no-net --pedantic \
  "$work/root/usr/share/metainfo/org.kalvor_judge.kalvor_judge.metainfo.xml" >"$work/appstream.txt" ||
  { cat "$work/appstream.txt" >&2; fail "the metainfo does not validate"; }
desktop-file-validate "$work/root/usr/share/applications/kalvor-judge.desktop" ||
  fail "the desktop entry does not validate"
# The distribution's hardening, as hardening-check judges it: position-
# independent, stack protector, fortify (where sizes can be known), read-only
# relocations bound at once, stack-clash protection. Control-flow protection
# is compiled in (an endbr64 at each target of an indirect branch), but the
# linker cannot mark the program: Debian 12's C start files (crti.o) are not
# built for it, and marking it regardless would claim what _init lacks.
# And stripped (the symbols go to the -dbgsym package).
# hardening-check can find a fortified call only where the compiler knew the
# buffer's size; a program whose buffers are all sized at run time (chunks
# and records on the heap) has none to show, built for them as it is. Its
# fortify line may then say "only unprotected functions found", provided
# every compilation of the build carried fortify at level 3.
compiles=$(grep -c -- ' -c /' "$out/build.log" || true)
fortified=$(grep -- ' -c /' "$out/build.log" | grep -c -- '-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=3' || true)
((compiles > 0 && fortified == compiles)) ||
  fail "$((compiles - fortified)) of $compiles compilations lack fortify at level 3"
for program in kalvor-judge kalvor-judge-cli; do
  binary=$work/root/usr/bin/$program
  hardening-check --nocfprotection --nofortify "$binary" >"$work/hardening.txt" ||
    { cat "$work/hardening.txt" >&2; fail "$program is not hardened"; }
  hardening-check --nocfprotection "$binary" >"$work/fortify.txt" ||
    grep -q 'Fortify Source functions: no, only unprotected functions found' "$work/fortify.txt" ||
    { cat "$work/fortify.txt" >&2; fail "$program is not built with fortify"; }
  endbr=$(objdump -d --no-show-raw-insn "$binary" | grep -c endbr64 || true)
  ((endbr > 100)) || fail "$program has no control-flow protection ($endbr endbr64)"
  sections=$(readelf -SW "$binary")
  grep -q '\.debug_info' <<<"$sections" && fail "$program is not stripped"
done
[ "$("$work/root/usr/bin/kalvor-judge-cli" --version)" = \
  "kalvor-judge-cli $(dpkg-deb --field "$deb" Version)" ] || fail "--version is not the package's version"

"$work/root/usr/bin/kalvor-judge-cli" convert "$source_dir/examples/sample-site" "$work/out.dat"
cmp "$work/out.dat" "$source_dir/examples/sample-site.expected.dat"
echo "The unpacked package converts the example byte for byte."
