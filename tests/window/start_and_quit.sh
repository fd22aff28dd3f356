#!/bin/sh
# The game itself opens its window, gets a user id from its built-in server, keeps the player's own name through
# the sign-in, and ends cleanly when it is asked to.
set -eu
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
saved() { grep -qsE "$1" "$data/savedData.json"; }

echo '{"userName": "Rin"}' >"$data/settings.json"
"$1" --data "$data" &
game=$!
xdotool search --sync --name '^Ombrax$' >/dev/null
until saved '"userID": ?"[0-9a-f]+"' && saved '"socialID"'; do
    kill -0 $game
    sleep 0.1
done
kill -TERM $game
wait $game
saved '"userName": ?"Rin"'
