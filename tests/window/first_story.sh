#!/usr/bin/env bash
# Plays ./run in a real window with real mouse and key events, as a new player does: the title,
# the terms, the language, the prologue movie, the name and birthday, and into the first story,
# resizing the window on the way. Then closes the game as a window manager would, and checks that
# it ended cleanly and took the local server with it. A second game, as a player well into it,
# goes from the title to the home and into the Chat app. The title, a dialog, the story, the home
# and the chat are each also seen at 4:3, at 21:9 and small.
# Needs an X display and xdotool (./test runs the tests under a virtual display). With
# TAVRO_SHOTS=DIR and xwd, xwdtopnm and pnmtopng at hand, it saves a picture of each step.
set -euo pipefail

readonly skip=77
readonly patience=90 # seconds for one step, on a slow machine with software GL
readonly width=1280 height=720 wide_width=1600 wide_height=900
# 4:3, 21:9 and small; all fit the 1920x1080 virtual display.
readonly shapes=(1024x768 1680x720 960x540)

[ -n "${DISPLAY:-}" ] && command -v xdotool >/dev/null || {
  echo "No X display or no xdotool: nothing to play in." >&2
  exit "$skip"
}

root=$(cd "$(dirname "$0")/../.." && pwd)
data=$(mktemp -d)
account=new
log=$data/new/logs/crash.log
game=0
window=""
current_width="" current_height=""

finish() {
  [ "$game" = 0 ] || kill -KILL "$game" 2>/dev/null || true
  rm -rf "$data"
}
trap finish EXIT

fail() {
  echo "window journey: $*" >&2
  shot failed
  [ -f "$log" ] && tail -20 "$log" >&2
  exit 1
}

shot() {
  [ -n "${TAVRO_SHOTS:-}" ] && command -v xwd >/dev/null && command -v pnmtopng >/dev/null || return 0
  mkdir -p "$TAVRO_SHOTS"
  xwd -id "$window" -silent | xwdtopnm 2>/dev/null | pnmtopng >"$TAVRO_SHOTS/window_$1.png"
}

requests() {
  if [ -f "$log" ]; then grep -c "Finish api=$1" "$log" || true; else echo 0; fi
}

# Waits until the game's log has named the request COUNT times (once unless told).
wait_for_request() {
  local request=$1 count=${2:-1}
  for ((tenth = 0; tenth < patience * 10; tenth++)); do
    [ "$(requests "$request")" -ge "$count" ] && return 0
    kill -0 "$game" 2>/dev/null || fail "the game ended while waiting for $request"
    sleep 0.1
  done
  fail "no $request after $patience s"
}


# Positions are in the 1280x720 window the game opens with; after a resize they scale with it.
tap() {
  xdotool mousemove --window "$window" "$(($1 * current_width / width))" \
    "$(($2 * current_height / height))" click 1
  sleep "${3:-2}"
}

# start_game ACCOUNT: a new player, or one well into the game.
start_game() {
  account=$1
  log=$data/$account/logs/crash.log
  current_width=$width current_height=$height
  # No sound card is needed to play.
  SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} TAVRO_PRESET=${TAVRO_PRESET:-dev} \
    "$root/run" --data-dir "$data" --account "$account" &
  game=$!
  for ((tenth = 0; tenth < patience * 10; tenth++)); do
    window=$(xdotool search --name '^Tavro$' 2>/dev/null | head -1) && [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || fail "no window appeared"
  local size
  size=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
  [ "$size" = "${width}x$height" ] || fail "the window opened at $size"
}

enter_name_and_birthday() {
  tap 640 310 0.5 # the name field
  xdotool key --window "$window" ctrl+a BackSpace
  xdotool type --window "$window" --delay 40 "Mika"
  # Both lists open upward, where there is more room.
  tap 480 429 1   # the month list
  shot month_list
  tap 400 290 1   # 3
  tap 800 429 1   # the day list
  tap 720 338 1   # 4
  shot name
  tap 639 556     # Decide
  shot confirm
  tap 779 460 0   # Yes
}

# resize WIDTH HEIGHT
resize() {
  xdotool windowmove "$window" 0 0
  xdotool windowsize "$window" "$1" "$2"
  current_width=$1 current_height=$2
  sleep 2
  local size
  size=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
  [ "$size" = "$1x$2" ] || fail "the window became $size, not $1x$2"
}

# look_at NAME: a picture of the screen at each shape, then back to the size the taps are for.
look_at() {
  local shape
  for shape in "${shapes[@]}"; do
    resize "${shape%x*}" "${shape#*x}"
    shot "$1_$shape"
  done
  resize "$width" "$height"
}

close_game() {
  local server
  server=$(pgrep -f "devserver.*$data" || true)
  [ -n "$server" ] || fail "no local server was running"
  kill -TERM "$game" # what closing the window sends
  wait "$game" || fail "the game ended with status $?"
  game=0
  sleep 1
  ! kill -0 "$server" 2>/dev/null || fail "the local server outlived the game"
}

start_game new
wait_for_request user/login
sleep 2
shot title
look_at title
tap 640 650 # anywhere on the title
shot terms
look_at terms
tap 785 506 # Agree
shot language
tap 640 345 0 # English
wait_for_request quest/getChapter
steps=$(requests system/stepTutorial)
wait_for_request system/stepTutorial $((steps + 1)) # the prologue movie has ended
sleep 2
enter_name_and_birthday
wait_for_request scenario/start
sleep 3
shot story
sleep 4 # the chapter's title gives way to the first line
look_at story
resize "$wide_width" "$wide_height"
for line in 1 2 3 4 5 6; do tap 640 480 1.5; done
shot story_resized
close_game

start_game veteran
wait_for_request user/login
sleep 5
tap 640 650 # anywhere on the title
wait_for_request info/getHomeData
sleep 5
shot home
look_at home
tap 1240 386 # the page of all the apps
tap 1149 180 4 # Chat
shot chat
look_at chat
close_game
echo "window journey: played into the first story and into a chat, and closed cleanly"
