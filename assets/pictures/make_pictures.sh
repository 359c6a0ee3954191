#!/usr/bin/env bash
# Makes one 512x512 JPEG on white in this folder for every picture that
# ../material/pictures.tsv lists: Noto emoji artwork (Apache-2.0) for "emoji:" entries,
# our own drawings in svg/ for "svg:" entries. The build packs the committed JPEGs; run
# this after changing pictures.tsv or a drawing. Installs what it needs if missing:
# Debian's librsvg2-bin, libjpeg-turbo-progs and netpbm, and the npm package
# @iconify-json/noto into a temporary folder.
set -euo pipefail
cd "$(dirname "$0")"
NOTO_VERSION=1.2.9
TSV=../material/pictures.tsv

need=()
command -v rsvg-convert >/dev/null || need+=(librsvg2-bin)
command -v cjpeg >/dev/null || need+=(libjpeg-turbo-progs)
command -v pngtopnm >/dev/null || need+=(netpbm)
command -v node >/dev/null || need+=(nodejs)
command -v npm >/dev/null || need+=(npm)
bash ../../scripts/apt-install ${need[@]+"${need[@]}"}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && npm install --silent --no-save --no-audit --no-fund "@iconify-json/noto@$NOTO_VERSION" >/dev/null)
mkdir "$work/svg"
node extract_svgs.mjs "$TSV" "$work/node_modules/@iconify-json/noto" "$work/svg"

# 450 px artwork centred on a white 512 px page; JPEG quality 90 with full colour
# resolution, since halved chroma smears the red and blue edges of the artwork.
render() {
  local svg=$1 name
  name=$(basename "$svg" .svg)
  rsvg-convert -w 450 -h 450 -a -b white --page-width 512 --page-height 512 --left 31 --top 31 "$svg" \
    | pngtopnm -mix -background white \
    | cjpeg -quality 90 -sample 1x1 -optimize > "$name.jpg.part"
  mv "$name.jpg.part" "$name.jpg"
}
export -f render

# Pictures no longer listed go, so the archive carries only what the material names.
cut -f1 "$TSV" | sed '/^$/d; /^#/d' | sort > "$work/listed"
for jpg in *.jpg; do
  [[ -e "$jpg" ]] || continue
  grep -qxF "${jpg%.jpg}" "$work/listed" || rm -v -- "$jpg"
done

find "$work/svg" -name '*.svg' -print0 | xargs -0 -P "$(nproc)" -I{} bash -c 'render "$1"' _ {}
echo "pictures: $(ls *.jpg | wc -l) JPEGs, $(du -ch *.jpg | tail -1 | cut -f1)"
