#!/usr/bin/env bash
# Makes the Windows package from a finished cross build, unpacks it and
# converts the bundled example with the unpacked kalvor-judge-cli.exe under
# Wine: what a user gets must work on its own, need no DLL beyond Windows'
# own, and carry a read-me that Notepad shows right. Then the installer the
# build made: installed silently for the user, its kalvor-judge-cli.exe
# converts the example, its window starts (on a virtual display when Xvfb is
# there), and a silent uninstall leaves neither files nor entries behind.
#   windows_package_test.sh BUILD_DIR SOURCE_DIR OBJDUMP EMULATOR
set -euo pipefail
build_dir=$1
source_dir=$2
objdump=$3
emulator=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$*" >&2; exit 1; }

(cd "$build_dir" && cpack -G ZIP -B "$work/package" >/dev/null)
zip=$(ls "$work"/package/kalvor-judge-*-windows-x64.zip)
(cd "$work" && cmake -E tar xf "$zip")
root=$(ls -d "$work"/kalvor-judge-*-windows-x64)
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
done
# Both programs carry their icon, manifest and version in their resources.
for program in kalvor-judge.exe kalvor-judge-cli.exe; do
  "$objdump" -h "$root/$program" | grep -q '\.rsrc' || fail "$program has no resources"
  for text in CompanyName LegalCopyright "the kalvor-judge developers" requestedExecutionLevel; do
    # Resources hold text in UTF-16; the NULs between its letters go.
    tr -d '\000' <"$root/$program" | grep -a "$text" >/dev/null || fail "$program lacks $text in its resources"
  done
done

# Wine sees the build machine's root as drive Z:.
"$emulator" "$root/kalvor-judge-cli.exe" convert "Z:$source_dir/examples/sample-site" \
  "Z:$work/out.dat" >/dev/null
cmp "$work/out.dat" "$source_dir/examples/sample-site.expected.dat"
echo "The unpacked package converts the example byte for byte."

# The installer, for the user of the prefix.
setup=$(ls "$build_dir"/kalvor-judge-*-setup.exe)
user_dir=$(ls -d "$WINEPREFIX"/drive_c/users/*/AppData | grep -v /Public/ | head -1)
user_dir=${user_dir%/AppData}
installed=$user_dir/AppData/Local/Programs/kalvor-judge
shortcut="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/液状化判定ファイル変換.lnk"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\kalvor-judge'
settings_key='HKCU\Software\kalvor-judge'
registry_has() { "$emulator" reg query "$1" >/dev/null 2>&1; }
# Waits until the uninstaller, which runs on from a copy of itself, is done.
wait_until_gone() { for _ in $(seq 1 100); do [ -e "$1" ] || return 0; sleep 0.2; done; return 1; }
if [ -e "$installed/uninstall.exe" ]; then
  "$emulator" "$installed/uninstall.exe" /S
  wait_until_gone "$installed" || fail "a former installation stays"
fi

"$emulator" "$setup" /S
for file in kalvor-judge.exe kalvor-judge-cli.exe README.txt LICENSE.txt uninstall.exe; do
  [ -f "$installed/$file" ] || fail "the installer did not install $file"
done
[ -f "$shortcut" ] || fail "no Start-menu entry: $shortcut"
# The shortcut starts in the user's documents.
tr -d '\000' <"$shortcut" | grep -a Documents >/dev/null || fail "the shortcut does not start in the documents"
registry_has "$uninstall_key" || fail "no uninstall entry under HKCU"
"$emulator" reg query "$uninstall_key" /v QuietUninstallString | grep -q 'uninstall.exe" /S' ||
  fail "the uninstall entry has no silent uninstall"

"$emulator" "$installed/kalvor-judge-cli.exe" convert "Z:$source_dir/examples/sample-site" \
  "Z:$work/installed.dat" >/dev/null
cmp "$work/installed.dat" "$source_dir/examples/sample-site.expected.dat"

if command -v xvfb-run >/dev/null && command -v xdotool >/dev/null; then
  export KJ_INSTALLED_WINDOW=$installed/kalvor-judge.exe KJ_EMULATOR=$emulator
  # A Wine session started without a display has none for windows: start anew.
  wineserver -k 2>/dev/null || true
  xvfb-run -a bash -c '
    "$KJ_EMULATOR" "$KJ_INSTALLED_WINDOW" >/dev/null 2>&1 &
    for _ in $(seq 1 150); do
      xdotool search --onlyvisible --name "^Kalvor V4" >/dev/null 2>&1 && { wineserver -k; exit 0; }
      sleep 0.2
    done
    wineserver -k
    exit 1' || fail "the installed window did not open"
  echo "The installed window opens."
fi

# What the window keeps for the user goes with the program.
"$emulator" reg add "$settings_key" /v SourceFolder /d 'C:\' /f >/dev/null 2>&1
"$emulator" "$installed/uninstall.exe" /S
wait_until_gone "$installed" || fail "the install folder stays after uninstalling"
[ ! -e "$shortcut" ] || fail "the Start-menu entry stays after uninstalling"
registry_has "$uninstall_key" && fail "the uninstall entry stays after uninstalling"
registry_has "$settings_key" && fail "the window's settings stay after uninstalling"
echo "The installer installs, converts, and uninstalls without a trace."
