#!/usr/bin/env bash
# Copies the pictures of the README's "First steps" from the screenshot tests into docs/, so that
# they show the program as it is. Run it from anywhere after a build into build/
# (cmake -S . -B build -G Ninja && cmake --build build).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
pictures=(browse_search_dialog browse_list_window idmap_house_rollcall idmap_statistics gis_senate104_absent_hatched)
(cd "$top/build" && ctest -L screenshot --output-on-failure)
for p in "${pictures[@]}"; do
  cp "$top/build/screenshots/$p.png" "$top/docs/$p.png"
done
echo "docs/: ${pictures[*]} refreshed"
