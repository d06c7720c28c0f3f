#!/usr/bin/env bash
# Renders the icon's PNG sizes from its SVG, after a change to the picture. The PNGs are committed,
# so neither the build nor the tests need this. Needs librsvg2-bin (rsvg-convert).
set -euo pipefail
cd "$(dirname "$0")/../data/icons"
id=org.mnemra.MnemraRazu
for size in 16 32 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" "$id.svg" -o "$id-$size.png"
done
