#!/bin/sh
# A game without its pictures says so, on the terminal and in a box of its own, and ends with a failure once the box
# is closed.
set -eu
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp "$1" "$folder/ombrax" # the pictures are looked for beside the program
set +e
"$folder/ombrax" --data "$folder/data" 2>"$folder/said" &
game=$!
until box=$(xwininfo -root -tree | awk '/"Ombrax"/ { print $1; exit }') && [ -n "$box" ]; do
    kill -0 $game || exit 1
    sleep 0.1
done
eval "$(xdotool getwindowgeometry --shell "$box")"
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT - 40)) click 1 # its one button
for _ in $(seq 50); do
    kill -0 $game 2>/dev/null || break
    sleep 0.1
done
kill $game 2>/dev/null && echo "the game went on" >&2
wait $game
status=$?
set -e
test $status -eq 1
grep -q "pictures are missing from $folder/assets" "$folder/said"
