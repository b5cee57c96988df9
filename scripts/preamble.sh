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
