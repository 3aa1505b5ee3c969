#!/usr/bin/env bash
# One entry point for new users and CI:
#   ./setup.sh run    install what is missing, build, write the sample data set, start tallyscope in it
#   ./setup.sh test   install what is missing, build, run every test (also a sanitizer build and the fuzzers)
set -euo pipefail
cd "$(dirname "$0")"
top=$PWD
jobs=$(nproc 2>/dev/null || echo 4)

packages=(cmake ninja-build g++ clang pkg-config
  qt6-base-dev qt6-multimedia-dev libgl1-mesa-dev
  libshp-dev libeigen3-dev libgtest-dev libgmock-dev
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  fonts-dejavu-core fonts-liberation)
test_packages=(xvfb xauth poppler-utils gfortran libwmf-bin python3-pyshp)

install_missing() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get -o DPkg::Lock::Timeout=600 update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=600 install -y -qq "${missing[@]}"
}

build() {
  cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$top/build" -j "$jobs"
}

case "${1:-}" in
  run)
    install_missing "${packages[@]}"
    build
    "$top/build/tools/makesample/makesample" "$top/sample"
    echo "Sample data set written to $top/sample"
    cd "$top/sample"
    if [ -x "$top/build/display/tallyscope" ]; then
      if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
        echo "tallyscope needs a display and this session has none: run ./setup.sh run from a desktop session, or try it under Xvfb with: xvfb-run -a ./setup.sh run" >&2
        exit 1
      fi
      exec "$top/build/display/tallyscope"
    fi
    echo "tallyscope is not built yet; the sample data set is ready."
    ;;
  test)
    install_missing "${packages[@]}" "${test_packages[@]}"
    build
    (cd "$top/build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs" --timeout 1200)
    # Everything once more under AddressSanitizer and UBSan (clang): the library and window
    # tests, and the fuzz targets from their seeds.
    cmake -S "$top" -B "$top/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
      -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
      -DTALLY_SANITIZE=ON -DTALLY_UI=ON -DTALLY_FUZZ=ON >/dev/null
    cmake --build "$top/build-asan" -j "$jobs"
    (cd "$top/build-asan" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
      LSAN_OPTIONS=suppressions="$top/cmake/lsan.supp" \
      QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs" -L 'lib|ui|fuzz' --timeout 1200)
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
