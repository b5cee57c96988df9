#!/usr/bin/env bash
# Makes the Windows package from a finished cross build, unpacks it and
# converts the bundled example with the unpacked kalvor-judge-cli.exe under
# Wine: what a user gets must work on its own, need no DLL beyond Windows'
# own, and carry a read-me that Notepad shows right.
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
      KERNEL32.DLL | MSVCRT.DLL | SHELL32.DLL | USER32.DLL | GDI32.DLL | COMCTL32.DLL) ;;
      *) fail "$program needs $dll, which Windows does not bring" ;;
    esac
  done
  "$objdump" -h "$root/$program" | grep -q '\.debug' && fail "$program is not stripped"
done
# The window carries its icon, manifest and version in its resources.
"$objdump" -h "$root/kalvor-judge.exe" | grep -q '\.rsrc' || fail "kalvor-judge.exe has no resources"

# Wine sees the build machine's root as drive Z:.
"$emulator" "$root/kalvor-judge-cli.exe" convert "Z:$source_dir/examples/sample-site" \
  "Z:$work/out.dat" >/dev/null
cmp "$work/out.dat" "$source_dir/examples/sample-site.expected.dat"
echo "The unpacked package converts the example byte for byte."
