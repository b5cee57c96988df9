#!/usr/bin/env bash
# The Windows packages a user gets, from a finished cross build, under Wine:
#  - the ZIP unpacked: its programs need no DLL beyond Windows' own, carry
#    their resources, convert the example, and its read-me shows right in
#    Notepad;
#  - signed with a certificate made here: both programs, the uninstaller and
#    the installer verify with osslsigncode (and an unsigned one does not);
#  - the signed installer installed silently for the user: the files, the
#    Start-menu entry, the uninstall entry; the installed program converts
#    the example and its window opens;
#  - while that window runs, an upgrade and an uninstall refuse (exit 2) and
#    change nothing; once it is closed the upgrade goes through; the older
#    release is then refused over the newer one but with /ALLOWDOWNGRADE;
#  - an uninstall waited for (its copy run with _?=) leaves neither files
#    nor entries behind, the window's kept folders included.
#   windows_package_test.sh BUILD_DIR SOURCE_DIR VERSION OBJDUMP EMULATOR
set -euo pipefail
# The installed window needs a display; the Wine session is started anew
# with it.
if [[ -z ${KJ_PACKAGE_TEST_DISPLAY:-} ]]; then
  KJ_PACKAGE_TEST_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
build_dir=$1
source_dir=$2
version=$3
objdump=$4
emulator=$5
work=$(mktemp -d)
window=""
cleanup() {
  [[ -z $window ]] || kill "$window" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
wineserver -k 2>/dev/null || true
fail() { echo "FAILED: $*" >&2; exit 1; }
packages() {  # packages VERSION OUT_DIR [CERTIFICATE]
  cmake -DBUILD_DIR="$build_dir" -DSOURCE_DIR="$source_dir" -DVERSION="$1" -DOUT_DIR="$2" \
    ${3:+-DCERTIFICATE="$3"} -P "$source_dir/cmake/WindowsPackages.cmake"
}
# has_text FILE TEXT: FILE holds TEXT in UTF-16 (as resources and the
# registry hold it).
has_text() {
  local hex
  hex=$(printf '%s' "$2" | iconv -t UTF-16LE | od -An -tx1 -v | tr -d ' \n')
  od -An -tx1 -v "$1" | tr -d ' \n' | grep -q "$hex"
}

echo "== the ZIP"
zip=$build_dir/kalvor-judge-$version-windows-x64.zip
(cd "$work" && cmake -E tar xf "$zip")
root=$work/kalvor-judge-$version-windows-x64
for file in kalvor-judge.exe kalvor-judge-cli.exe README.txt LICENSE.txt; do
  [ -f "$root/$file" ] || fail "The package lacks $file"
done
[ "$(head -c 3 "$root/README.txt" | od -An -tx1 | tr -d ' ')" = efbbbf ] ||
  fail "README.txt has no UTF-8 byte-order mark"
grep -q $'\r$' "$root/README.txt" || fail "README.txt has no CR LF line ends"
for program in kalvor-judge.exe kalvor-judge-cli.exe; do
  imports=$("$objdump" -p "$root/$program" | sed -n 's/^\s*DLL Name: //p' | sort -f)
  echo "$program imports: $(echo $imports)"
  for dll in $imports; do
    case ${dll^^} in
      KERNEL32.DLL | MSVCRT.DLL | SHELL32.DLL | USER32.DLL | GDI32.DLL | COMCTL32.DLL | ADVAPI32.DLL | \
      OLE32.DLL | OLEAUT32.DLL | OLEACC.DLL) ;;
      *) fail "$program needs $dll, which Windows does not bring" ;;
    esac
  done
  "$objdump" -h "$root/$program" | grep -q '\.debug' && fail "$program is not stripped"
  # Its icon, manifest and version: the product's name, the release in the
  # manifest as in the version resource.
  "$objdump" -h "$root/$program" | grep -q '\.rsrc' || fail "$program has no resources"
  for text in CompanyName LegalCopyright "the kalvor-judge developers" 液状化判定ファイル変換; do
    has_text "$root/$program" "$text" || fail "$program lacks $text in its resources"
  done
  grep -aq "assemblyIdentity type=\"win32\" name=\"${program%.exe}\" version=\"$version.0\"" "$root/$program" ||
    fail "$program's manifest does not name the release $version.0"
done
# Wine sees the build machine's root as drive Z:.
"$emulator" "$root/kalvor-judge-cli.exe" convert "Z:$source_dir/examples/sample-site" "Z:$work/out.dat" >/dev/null
cmp "$work/out.dat" "$source_dir/examples/sample-site.expected.dat"
echo "The unpacked package converts the example byte for byte."

echo "== signed with a certificate of this test's own"
openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=kalvor-judge test signature" \
  -addext "extendedKeyUsage=codeSigning" -keyout "$work/key.pem" -out "$work/certificate.pem" 2>/dev/null
export KJ_SIGN_PASSWORD=test-only
openssl pkcs12 -export -inkey "$work/key.pem" -in "$work/certificate.pem" -out "$work/certificate.p12" \
  -passout env:KJ_SIGN_PASSWORD
packages "$version" "$work/signed" "$work/certificate.p12"
verified() { osslsigncode verify -CAfile "$work/certificate.pem" -in "$1" >/dev/null 2>&1; }
signed_stage=$work/signed/package-stage/kalvor-judge-$version-windows-x64
setup=$work/signed/kalvor-judge-$version-setup.exe
for file in "$signed_stage/kalvor-judge.exe" "$signed_stage/kalvor-judge-cli.exe" "$setup"; do
  verified "$file" || fail "${file#"$work"/} is not signed"
done
verified "$root/kalvor-judge.exe" && fail "an unsigned program verified"
echo "Both programs and the installer verify."

echo "== installed silently"
user_dir=$(ls -d "$WINEPREFIX"/drive_c/users/*/AppData | grep -v /Public/ | head -1)
user_dir=${user_dir%/AppData}
installed=$user_dir/AppData/Local/Programs/kalvor-judge
shortcut="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/液状化判定ファイル変換.lnk"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\kalvor-judge'
settings_key='HKCU\Software\kalvor-judge'
windows_path() { "$emulator" winepath -w "$1" 2>/dev/null | tr -d '\r'; }
registry_has() { "$emulator" reg query "$1" >/dev/null 2>&1; }
# A value of the uninstall entry (Wine's reg ends its lines with CR LF).
entry_value() { "$emulator" reg query "$uninstall_key" /v "$1" 2>/dev/null | tr -d '\r' | awk -v v="$1" '$1 == v { print $3 }'; }
installed_version() { entry_value DisplayVersion; }
# The uninstaller returns at once, a copy of it in %TEMP% going on alone;
# one run from elsewhere with _?= (the install folder) is waited for.
uninstall() {  # uninstall: the exit code of a silent uninstall, waited for
  cp "$installed/uninstall.exe" "$work/uninstall.exe"
  local status=0
  "$emulator" "$work/uninstall.exe" /S "_?=$(windows_path "$installed")" || status=$?
  rm -f "$work/uninstall.exe"
  return "$status"
}
checksums() { (cd "$installed" && md5sum ./*); }
if [ -e "$installed/uninstall.exe" ]; then uninstall || fail "a former installation could not be removed"; fi
[ ! -e "$installed" ] || fail "a former installation stays"

"$emulator" "$setup" /S || fail "the silent install failed ($?)"
for file in kalvor-judge.exe kalvor-judge-cli.exe README.txt LICENSE.txt uninstall.exe; do
  [ -f "$installed/$file" ] || fail "the installer did not install $file"
done
verified "$installed/uninstall.exe" || fail "the uninstaller is not signed"
verified "$installed/kalvor-judge.exe" || fail "the installed window is not signed"
[ -f "$shortcut" ] || fail "no Start-menu entry: $shortcut"
# The shortcut starts in the user's documents.
tr -d '\000' <"$shortcut" | grep -a Documents >/dev/null || fail "the shortcut does not start in the documents"
"$emulator" reg export "$uninstall_key" "$(windows_path "$work/entry.reg")" /y >/dev/null 2>&1
has_text "$work/entry.reg" '"DisplayName"="液状化判定ファイル変換"' || fail "the uninstall entry's name is not the product's"
[ "$(installed_version)" = "$version" ] || fail "the uninstall entry names $(installed_version), not $version"
size=$(entry_value EstimatedSize)
((size > 1000)) || fail "the uninstall entry's EstimatedSize is $size KiB"
"$emulator" reg query "$uninstall_key" /v QuietUninstallString | grep -q 'uninstall.exe" /S' ||
  fail "the uninstall entry has no silent uninstall"
"$emulator" "$installed/kalvor-judge-cli.exe" convert "Z:$source_dir/examples/sample-site" \
  "Z:$work/installed.dat" >/dev/null
cmp "$work/installed.dat" "$source_dir/examples/sample-site.expected.dat"
echo "Installed, signed, converting the example byte for byte."

echo "== while the installed window runs"
"$emulator" "$installed/kalvor-judge.exe" >/dev/null 2>&1 &
window=$!
for _ in $(seq 1 150); do
  xdotool search --onlyvisible --name "^Kalvor V4" >/dev/null 2>&1 && break
  sleep 0.2
done
xdotool search --onlyvisible --name "^Kalvor V4" >/dev/null 2>&1 || fail "the installed window did not open"
echo "The installed window opens."
newer=$((${version%%.*} + 1)).0.0
packages "$newer" "$work/newer"
before=$(checksums)
status=0
"$emulator" "$work/newer/kalvor-judge-$newer-setup.exe" /S || status=$?
[ "$status" = 2 ] || fail "an upgrade over the running window exited with $status, not 2"
[ "$(checksums)" = "$before" ] || fail "the refused upgrade changed the installation"
[ "$(installed_version)" = "$version" ] || fail "the refused upgrade changed the uninstall entry"
status=0
uninstall || status=$?
[ "$status" = 2 ] || fail "an uninstall under the running window exited with $status, not 2"
[ "$(checksums)" = "$before" ] || fail "the refused uninstall changed the installation"
kill "$window"
wait "$window" 2>/dev/null || true
window=""
echo "Both refused while it ran, nothing changed."

echo "== upgrade, and back"
"$emulator" "$work/newer/kalvor-judge-$newer-setup.exe" /S || fail "the upgrade to $newer failed ($?)"
[ "$(installed_version)" = "$newer" ] || fail "the upgrade left the uninstall entry at $(installed_version)"
status=0
"$emulator" "$setup" /S || status=$?
[ "$status" = 2 ] || fail "$version over $newer exited with $status, not 2"
[ "$(installed_version)" = "$newer" ] || fail "the refused downgrade changed the uninstall entry"
"$emulator" "$setup" /S /ALLOWDOWNGRADE || fail "$version over $newer with /ALLOWDOWNGRADE failed ($?)"
[ "$(installed_version)" = "$version" ] || fail "/ALLOWDOWNGRADE left the uninstall entry at $(installed_version)"
echo "Upgraded to $newer; $version refused over it, and installed with /ALLOWDOWNGRADE."

echo "== uninstalled, waited for"
# What the window keeps for the user goes with the program.
"$emulator" reg add "$settings_key" /v SourceFolder /d 'C:\' /f >/dev/null 2>&1
uninstall || fail "the uninstall failed ($?)"
[ ! -e "$installed" ] || fail "the install folder stays after uninstalling: $(ls "$installed")"
[ ! -e "$shortcut" ] || fail "the Start-menu entry stays after uninstalling"
registry_has "$uninstall_key" && fail "the uninstall entry stays after uninstalling"
registry_has "$settings_key" && fail "the window's settings stay after uninstalling"
echo "The installer installs, converts, refuses, and uninstalls without a trace."
