#!/bin/sh
# Redraws the stock pictures and converts them to the GIF files committed under
# data/img/ (the figure canvas writes no GIF). Needs ImageMagick's convert on
# the developer's machine only; the build uses the committed files.
#   tools/draw-stock-pictures/make-gifs.sh BUILD_DIR
set -eu
build=${1:-build}
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/draw-stock-pictures" "$work"
mkdir -p "$root/data/img"
for png in "$work"/*.png; do
  name=$(basename "$png" .png)
  # Names that carry their extension keep it; the gravitation figures (F_*)
  # are named in capitals, extension included, as their statements give them.
  case "$name" in
    *.gif | *.GIF) out=$name ;;
    F_*) out=$name.GIF ;;
    *) out=$name.gif ;;
  esac
  convert "$png" -strip "$root/data/img/$out"
done
