#!/bin/sh
# The game itself opens its window, gets a user id from its built-in server, and ends cleanly when it is asked to.
set -eu
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

"$1" --data "$data" &
game=$!
xdotool search --sync --name '^Ombrax$' >/dev/null
until grep -qsE '"userID": ?"[0-9a-f]+"' "$data/savedData.json"; do
    kill -0 $game
    sleep 0.1
done
kill -TERM $game
wait $game
