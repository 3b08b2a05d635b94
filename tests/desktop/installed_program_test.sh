#!/usr/bin/env bash
# The installed program: `cmake --install` into a temporary prefix, then the program started by its bare name from
# another working folder, off the screen. It must read its pack from the prefix (not from the build), write its
# progress, open no network socket, log no error and end cleanly when told to; the desktop entry and its icon must be in place.
# Usage: installed_program_test.sh BUILD_DIR BUILT_PACK
set -euo pipefail
build=$1 built_pack=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix
settle=3  # seconds more for the title, the loading scene and the first page

cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/marevo share/applications/marevo.desktop share/icons/hicolor/256x256/apps/marevo.png \
            share/marevo/assets/title.png; do
    [ -e "$prefix/$file" ] || { echo "not installed: $file"; exit 1; }
done
grep -qx "Exec=marevo" "$prefix/share/applications/marevo.desktop"
grep -qx "Icon=marevo" "$prefix/share/applications/marevo.desktop"
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$prefix/share/applications/marevo.desktop"; fi

mkdir "$scratch/elsewhere"
cd "$scratch/elsewhere"
# The leak checker cannot run under a tracer. The program runs until it has read its pack and written its progress
# (a busy machine may take a while under the tracer), a little longer for the first page, and is then told to end.
PATH="$prefix/bin:$PATH" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 \
    strace -f -qq -e trace=open,openat,network -e signal=none -o "$scratch/opened.txt" \
    marevo --data "$scratch/progress" 2>"$scratch/stderr.txt" &
tracer=$!
ready() {
    [ -s "$scratch/progress/settings.txt" ] && grep -q "$prefix/share/marevo/assets/" "$scratch/opened.txt" 2>/dev/null
}
tenth=0
while ! ready && ((tenth < 1200)) && kill -0 "$tracer" 2>/dev/null; do
    sleep 0.1
    tenth=$((tenth + 1))
done
ready || echo "after $((tenth / 10)) s the program had not read its pack and written its progress"
sleep "$settle"
program=$(pgrep -P "$tracer" -x marevo || true)
if [ -n "$program" ]; then kill -TERM "$program"; fi
status=0
wait "$tracer" || status=$?
cat "$scratch/stderr.txt"
[ "$status" = 0 ] || { echo "the installed program ended with status $status"; exit 1; }
if grep -q "^error:" "$scratch/stderr.txt"; then echo "the installed program logged errors"; exit 1; fi
grep -q "$prefix/share/marevo/assets/" "$scratch/opened.txt" || { echo "nothing read from the installed pack"; exit 1; }
if grep -q "$built_pack/" "$scratch/opened.txt"; then echo "the installed program read the build's pack"; exit 1; fi
if grep -E "AF_INET|AF_INET6|AF_PACKET" "$scratch/opened.txt"; then echo "the program reached for the network"; exit 1; fi
[ -s "$scratch/progress/settings.txt" ] || { echo "no progress written"; exit 1; }
echo "installed into $prefix and started from $PWD: pack and progress found"
