# The start every script shares, sourced as its first line: strict mode, the
# source folder as the working folder ($root), the missing Debian packages
# installed, and helpers to configure and build a preset.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
# A script that needs more sets extra_packages=(...) before sourcing this.
scripts/install-deps ${extra_packages[@]+"${extra_packages[@]}"}

# configure_and_build PRESET [TARGET...]: configures the CMake preset quietly
# and builds it, or only the targets named.
configure_and_build() {
  local preset=$1
  shift
  cmake --preset "$preset" >/dev/null
  if [ $# -gt 0 ]; then
    cmake --build --preset "$preset" --target "$@"
  else
    cmake --build --preset "$preset"
  fi
}

# copy_source FOLDER: the source tree as a source package holds it, without
# version control or build folders, copied into FOLDER.
copy_source() {
  mkdir -p "$1"
  tar -C "$root" --exclude-vcs --exclude='./build*' --exclude='./obj-*' --exclude=./.cache -cf - . |
    tar -C "$1" -xf -
}

# The release, as project(VERSION) in CMakeLists.txt names it.
project_version() {
  awk '/^project.kalvor-judge VERSION/ { print $3 }' "$root/CMakeLists.txt"
}

# site_leaving_out_four_things FOLDER: the bundled example, changed so that
# its conversion leaves out one thing of each kind the window warns of: 73
# layers (the file holds 50), the first too deep for its field (and so deeper
# than the second, as the depth checks say), no X100.txt, a title longer than
# its 40 bytes.
site_leaving_out_four_things() {
  cp -r "$root/examples/sample-site" "$1"
  for n in $(seq 13 73); do printf '%s,%s.00,"",1\r\n' "$n" "$n"; done >>"$1/X1.txt"
  LC_ALL=C sed -i '1s/^1,1\.20,/1,12345678,/' "$1/X1.txt"
  rm "$1/X100.txt"
  printf '"現場 No.7 大規模造成地 液状化判定 第二次調査"\r\n' | iconv -f UTF-8 -t CP932 >"$1/titl01.txt"
}
