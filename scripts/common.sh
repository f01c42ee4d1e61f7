# Shared by scripts/test and scripts/run: installs missing Debian packages and builds.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir="${TARNWICK_BUILD_DIR:-$root/build}"

# Packages the build needs: the core (with its allocator) and its tests, then the editor (Qt 6 Widgets, its SVG
# icon support, hunspell) and what its tests under a virtual display need (fonts, Xvfb); the
# printing test reads its PDF with poppler's tools, and the package test validates the metainfo.
packages=(build-essential cmake ninja-build libgtest-dev libbenchmark-dev libmimalloc-dev
          qt6-base-dev libqt6svg6 libhunspell-dev hunspell-en-us pkgconf xvfb xauth fontconfig fonts-dejavu-core
          poppler-utils appstream)

ensure_packages() {
  local missing=()
  for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
      || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
}

build() {
  cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build_dir" --parallel "$(nproc)" "$@"
}

# True when a window can be shown: an X or Wayland display, or a Qt platform chosen by hand.
have_display() {
  [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ] || [ -n "${QT_QPA_PLATFORM:-}" ]
}
