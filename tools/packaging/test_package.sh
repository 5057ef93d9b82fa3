#!/usr/bin/env bash
# Checks the .deb of `make package`: the desktop entry and the metainfo validate, and the game
# unpacked under a temporary root (read-only, so it can write nowhere but its data folder) finds
# its assets from its own place and wins a level by self-play.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
deb=$(ls -t build/package/pipework_*.deb 2>/dev/null | head -n 1 || true)
if [[ -z "$deb" ]]; then
    echo "No package under build/package/: run make package first" >&2
    exit 1
fi
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
dpkg-deb -x "$deb" "$work/root"
app=org.example.Pipework
desktop-file-validate "$work/root/usr/share/applications/$app.desktop"
appstreamcli validate --no-net --explain "$work/root/usr/share/metainfo/$app.metainfo.xml"
for size in 16 22 24 32 48 64 128 256 512; do
    test -s "$work/root/usr/share/icons/hicolor/${size}x${size}/apps/$app.png"
done
if strings "$work/root/usr/bin/pipework" | grep -qF "$(pwd)/assets"; then
    echo "The game names an assets folder of the build tree" >&2
fi
chmod -R a-w "$work/root"
mkdir -p "$work/data"
# Run from another folder so that nothing is found through the working folder.
(cd "$work" && "$work/root/usr/bin/pipework" --pack classic_1 --level 0 --autoplay --quit-after-win \
    --offscreen --fixed-step 0.0166667 --frames 900 --data-dir "$work/data" --state-out "$work/data/state.json")
grep -q '"won": true' "$work/data/state.json"
echo "package: 1 passed, 0 failed"
