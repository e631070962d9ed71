# Shared by the window journeys: starts ./run in a real window, plays it with real mouse and key
# events, resizes it, takes its pictures and closes it as a window manager would. Sourced, not run.
# Needs an X display and xdotool (./test runs the tests under a virtual display). With
# TAVRO_SHOTS=DIR and xwd, xwdtopnm and pnmtopng at hand, shot saves a picture of the window.

readonly skip=77
readonly patience=90 # seconds for one step, on a slow machine with software GL
readonly width=1280 height=720
# 4:3, 21:9 and small; all fit the 1920x1080 virtual display.
readonly shapes=(1024x768 1680x720 960x540)

[ -n "${DISPLAY:-}" ] && command -v xdotool >/dev/null || {
  echo "No X display or no xdotool: nothing to play in." >&2
  exit "$skip"
}

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
data=$(mktemp -d)
journey=${journey:-window journey}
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
  echo "$journey: $*" >&2
  shot failed
  [ -f "$log" ] && tail -20 "$log" >&2
  exit 1
}

# shot NAME: the window as it is now, as window_NAME.png.
shot() {
  [ -n "${TAVRO_SHOTS:-}" ] && [ -n "$window" ] && command -v xwd >/dev/null &&
    command -v pnmtopng >/dev/null || return 0
  mkdir -p "$TAVRO_SHOTS"
  xwd -id "$window" -silent | xwdtopnm 2>/dev/null | pnmtopng >"$TAVRO_SHOTS/window_$1.png"
}

requests() {
  if [ -f "$log" ]; then grep -c "Finish api=$1" "$log" || true; else echo 0; fi
}

# request_within SECONDS REQUEST COUNT: whether the game's log names the request COUNT times
# within so many seconds.
request_within() {
  local tenth
  for ((tenth = 0; tenth < $1 * 10; tenth++)); do
    [ "$(requests "$2")" -ge "$3" ] && return 0
    kill -0 "$game" 2>/dev/null || fail "the game ended while waiting for $2"
    sleep 0.1
  done
  return 1
}

# Waits until the game's log has named the request COUNT times (once unless told).
wait_for_request() {
  request_within "$patience" "$1" "${2:-1}" || fail "no $1 after $patience s"
}

# tap_for REQUEST X Y [SECONDS]: a tap that the game answers with one more of the request.
tap_for() {
  local before
  before=$(requests "$1")
  tap "$2" "$3" 0
  wait_for_request "$1" $((before + 1))
  sleep "${4:-2}"
}

# Positions are in the 1280x720 window the game opens with; after a resize they scale with it.
at_x() { echo $(($1 * current_width / width)); }
at_y() { echo $(($1 * current_height / height)); }

tap() {
  xdotool mousemove --window "$window" "$(at_x "$1")" "$(at_y "$2")" click 1
  sleep "${3:-2}"
}

# drag X Y DX DY: a finger put down, moved in small steps and lifted.
drag() {
  local step steps=10
  xdotool mousemove --window "$window" "$(at_x "$1")" "$(at_y "$2")" mousedown 1
  for ((step = 1; step <= steps; step++)); do
    xdotool mousemove --window "$window" "$(at_x $(($1 + $3 * step / steps)))" \
      "$(at_y $(($2 + $4 * step / steps)))"
    sleep 0.03
  done
  xdotool mouseup 1
  sleep 2
}

# press KEY [SECONDS]: a key pressed and let go in the window, which has the keyboard's focus as
# a window manager would give it.
press() {
  xdotool windowfocus --sync "$window" key "$1"
  sleep "${2:-2}"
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
  window=""
  for ((tenth = 0; tenth < patience * 10; tenth++)); do
    window=$(xdotool search --name '^Tavro$' 2>/dev/null | head -1) && [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || fail "no window appeared"
  local size
  size=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
  [ "$size" = "${width}x$height" ] || fail "the window opened at $size"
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

# A player well into the game, from launch past the title to the home.
come_home_as_veteran() {
  start_game veteran
  wait_for_request user/login
  sleep 5
  tap 640 650 # anywhere on the title
  wait_for_request info/getHomeData
  sleep 5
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
