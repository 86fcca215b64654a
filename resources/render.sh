#!/bin/sh
# Renders the SVG sources in svg/ to the pictures the program embeds.
# Needs rsvg-convert (librsvg2-bin) and ImageMagick's convert. The output is
# committed, so a normal build never runs this.
set -eu
cd "$(dirname "$0")"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# PNG of an SVG at its own size.
svg() {
    rsvg-convert --format=png -o "$tmp/$1.png" "svg/$1.svg"
}

# JPEG, 24-bit, no alpha; the white ground matches the bench.
jpeg() {
    svg "$1"
    convert "$tmp/$1.png" -background white -alpha remove -alpha off \
        -type TrueColor -sampling-factor 4:4:4 -quality "$2" -strip "$1.jpg"
}

# GIF with one transparent colour and at most $2 colours in all. Pixels at least
# half covered are kept and blended onto white (the window's colour); the rest
# become the transparent colour.
gif() {
    svg "$1"
    convert "$tmp/$1.png" -background white -alpha remove -alpha off \
        +dither -colors "$(($2 - 1))" "$tmp/$1-flat.png"
    convert "$tmp/$1.png" -alpha extract -threshold 50% "$tmp/$1-mask.png"
    convert "$tmp/$1-flat.png" "$tmp/$1-mask.png" -alpha off \
        -compose CopyOpacity -composite +dither -transparent-color white -strip "$1.gif"
}

gif title 32
gif microphone 64
jpeg waves 92
jpeg speaker 92
# the screens must stay an even dark: a higher quality keeps ringing off them
jpeg generator 97

# icon.svg is both the source and the scalable desktop icon
rsvg-convert --format=png -w 48 -h 48 -o "$tmp/icon.png" icon.svg
convert "$tmp/icon.png" -strip -define png:color-type=6 icon48.png
convert icon48.png icon.ico
