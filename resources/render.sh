#!/bin/sh
# Renders the SVG sources in svg/ to the pictures the program embeds: each at its own size and
# at twice the size (NAME@2x, for screens of device pixel ratio 2), and the two pictures with
# lettering also in each language of translations/languages.txt (NAME_CODE), with the words of
# that language's translation (lettering.py).
# Needs rsvg-convert (librsvg2-bin), ImageMagick's convert and fontTools (scripts/packages-
# render.txt). The output is committed, so a normal build never runs this.
set -eu
cd "$(dirname "$0")"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# PNG of svg $1 (in $tmp or svg/) at zoom $2, as $tmp/$3.png.
svg() {
    src=svg/$1.svg
    [ -f "$tmp/$1.svg" ] && src=$tmp/$1.svg
    rsvg-convert --format=png --zoom="$2" -o "$tmp/$3.png" "$src"
}

# JPEG, 24-bit, no alpha; the white ground matches the bench.
#   jpeg SOURCE ZOOM OUTPUT QUALITY
jpeg() {
    svg "$1" "$2" "$3"
    convert "$tmp/$3.png" -background white -alpha remove -alpha off \
        -type TrueColor -sampling-factor 4:4:4 -quality "$4" -strip "$3.jpg"
}

# PNG, 24-bit, no alpha, on white: a lossless picture that Qt reads without a plugin, for the
# title screen, so that starting the program loads no JPEG decoder. Stored, not deflated:
# inflating it was most of the title screen's picture time.
#   png SOURCE ZOOM OUTPUT
png() {
    svg "$1" "$2" "$3-alpha"
    convert "$tmp/$3-alpha.png" -background white -alpha remove -alpha off \
        -type TrueColor -define png:compression-level=0 -define png:compression-filter=0 \
        -strip "$3.png"
}

# GIF with one transparent colour and at most $4 colours in all. Pixels at least
# half covered are kept and blended onto white (the window's colour); the rest
# become the transparent colour.
#   gif SOURCE ZOOM OUTPUT COLOURS
gif() {
    svg "$1" "$2" "$3"
    convert "$tmp/$3.png" -background white -alpha remove -alpha off \
        +dither -colors "$(($4 - 1))" "$tmp/$3-flat.png"
    convert "$tmp/$3.png" -alpha extract -threshold 50% "$tmp/$3-mask.png"
    convert "$tmp/$3-flat.png" "$tmp/$3-mask.png" -alpha off \
        -compose CopyOpacity -composite +dither -transparent-color white -strip "$3.gif"
}

# The GIF's colours and transparent colour as an indexed PNG, for the title screen: Qt reads
# PNG without a plugin, so starting the program loads no GIF decoder.
#   indexed_png SOURCE ZOOM OUTPUT COLOURS
indexed_png() {
    gif "$1" "$2" "$3" "$4"
    mv "$3.gif" "$tmp/$3.gif"
    convert "$tmp/$3.gif" -strip "$3.png"
}

# Each language's lettering, on the same drawings.
languages=$(grep -E '^[a-z]' ../translations/languages.txt)
for code in $languages; do
    for picture in title generator; do
        ./lettering.py "svg/$picture.svg" "../translations/sound-interference_$code.ts" \
            >"$tmp/${picture}_$code.svg"
    done
done

for scale in 1 2; do
    at=""
    [ "$scale" = 2 ] && at=@2x
    indexed_png title "$scale" "title$at" 32
    gif microphone "$scale" "microphone$at" 64
    png waves "$scale" "waves$at"
    jpeg speaker "$scale" "speaker$at" 92
    # the screens must stay an even dark: a higher quality keeps ringing off them
    jpeg generator "$scale" "generator$at" 97
    for code in $languages; do
        indexed_png "title_$code" "$scale" "title_$code$at" 32
        jpeg "generator_$code" "$scale" "generator_$code$at" 97
    done
done

# icon.svg is both the source and the scalable desktop icon
rsvg-convert --format=png -w 48 -h 48 -o "$tmp/icon.png" icon.svg
convert "$tmp/icon.png" -strip -define png:color-type=6 icon48.png
convert icon48.png icon.ico
# the web edition's icons for a tablet's or a Chromebook's app list
for size in 192 512; do
    rsvg-convert --format=png -w $size -h $size -o "$tmp/icon.png" icon.svg
    convert "$tmp/icon.png" -strip -define png:color-type=6 "icon$size.png"
done
