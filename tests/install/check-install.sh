#!/usr/bin/env bash
# The installed game as a player gets it: the build installed into a scratch DESTDIR, the game run headless from
# another folder with the source tree and the build out of reach until it reaches the main menu, the local
# server started from the install, the desktop entry and the metainfo validated, then the install removed.
# Usage: check-install.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build="$(cd "$1" && pwd)"
source="$(cd "$2" && pwd)"
scratch="$(mktemp -d /tmp/kivo-install-XXXXXX)"
manifest="$build/install_manifest.txt"
kept=""
cleanup() {
  # The manifest of a real install in this build stays what it was, for its `make uninstall`.
  if [ -n "$kept" ]; then cp "$kept" "$manifest"; else rm -f "$manifest"; fi
  rm -rf "$scratch"
}
if [ -f "$manifest" ]; then
  kept="$scratch/kept-manifest"
  cp "$manifest" "$kept"
fi
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

prefix=/opt/kivoracer
dest="$scratch/dest"
DESTDIR="$dest" cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" || { cat "$scratch/install.log" || true; fail "install"; }
cp "$manifest" "$scratch/manifest"
root="$dest$prefix"

for file in bin/kivoracer bin/kivoracer-local-server share/kivoracer/Scenes/Boot.xml share/kivoracer/Tracks \
  share/kivoracer/Vehicles share/kivoracer/Icons/kivoracer-256.png share/kivoracer/localserver/ads/ads.txt \
  share/applications/kivoracer.desktop share/metainfo/io.kivoracer.kivoracer.metainfo.xml \
  share/icons/hicolor/64x64/apps/kivoracer.png share/icons/hicolor/128x128/apps/kivoracer.png \
  share/icons/hicolor/256x256/apps/kivoracer.png; do
  [ -e "$root/$file" ] || fail "the install has no $file"
done
[ -z "$(find "$root/share/kivoracer" -name generated.stamp)" ] || fail "the build's stamp was installed"

desktop-file-validate "$root/share/applications/kivoracer.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net --pedantic "$root/share/metainfo/io.kivoracer.kivoracer.metainfo.xml" || fail "appstreamcli validate"
released="$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$root/share/metainfo/io.kivoracer.kivoracer.metainfo.xml")"
[ "$("$root/bin/kivoracer" --version)" = "kivoracer $released" ] || fail "--version does not say the metainfo's $released"

# From another folder, with nothing of the tree in reach: where mounts may be made, the source tree and the
# build are covered by empty folders for the run.
elsewhere="$scratch/elsewhere"
mkdir -p "$elsewhere"
cat >"$scratch/run.sh" <<RUN
set -e
cd "$elsewhere"
"$root/bin/kivoracer" --help >"$scratch/help.txt"
"$root/bin/kivoracer" --headless --frames 300 --dt 0.03 --tap 800,370@1 >"$scratch/game.log" 2>&1
"$root/bin/kivoracer-local-server" --dir-port 0 --game-port 0 --with-ads --ads-dir-port 0 --ads-port 0 \
  --db "$scratch/server.db" >"$scratch/server.log" 2>&1 &
server=\$!
for _ in \$(seq 100); do grep -q "directory on" "$scratch/server.log" && break; sleep 0.1; done
kill -TERM \$server
wait \$server
RUN
hide="mount -t tmpfs none '$source' && "
case "$build/" in
  "$source"/*) ;;
  *) hide+="mount -t tmpfs none '$build' && " ;;
esac
environment=(env -u KIVO_RESOURCE_DIR -u KIVO_GENERATED_RESOURCE_DIR -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER
  KIVO_AUDIO=none XDG_DATA_HOME="$scratch/data" XDG_CONFIG_HOME="$scratch/config")
if unshare --mount --propagation private true 2>/dev/null; then
  "${environment[@]}" unshare --mount --propagation private bash -c "$hide [ ! -e '$source/CMakeLists.txt' ] && bash '$scratch/run.sh'" ||
    { cat "$scratch/game.log" "$scratch/server.log" 2>/dev/null || true; fail "the installed game's run"; }
else
  echo "note: no mount namespace here; the source tree stays in reach, the folders the game names are checked"
  "${environment[@]}" bash "$scratch/run.sh" || { cat "$scratch/game.log" "$scratch/server.log" 2>/dev/null || true; fail "the installed game's run"; }
fi
grep -q "KIVO_RESOURCE_DIR  *folder of the game's resources (now: $root/share/kivoracer)" "$scratch/help.txt" ||
  fail "the installed game does not use its installed resources: $(grep KIVO_RESOURCE_DIR "$scratch/help.txt")"
grep -q "KIVO_GENERATED_RESOURCE_DIR .*(now: none)" "$scratch/help.txt" ||
  fail "the installed game looks for generated resources elsewhere: $(grep KIVO_GENERATED "$scratch/help.txt")"
for line in "boot page shown" "game state GSMainMenu in scene UIMainScene" "page UIPMainTop shown" "quit after 300 frames"; do
  grep -q "$line" "$scratch/game.log" || { cat "$scratch/game.log" || true; fail "the installed game's log has no \"$line\""; }
done
grep -q "ad directory on 127.0.0.1:.*, 2 ads" "$scratch/server.log" || { cat "$scratch/server.log" || true; fail "the installed local server"; }

DESTDIR="$dest" bash "$source/tools/uninstall" "$scratch/manifest" >/dev/null || fail "uninstall"
left="$(find "$dest" -type f | head -5)"
[ -z "$left" ] || fail "uninstall left files, among them: $left"
[ ! -e "$root/share/kivoracer" ] || fail "uninstall left share/kivoracer"
echo "installed, ran from $elsewhere and uninstalled: 1 passed, 0 failed"
