# Shared by the window journeys: starts ./run in a real window, plays it with real mouse and key
# events, resizes it, takes its pictures and closes it as a window manager would. Sourced, not run.
# Needs xdotool, and Xvfb or an X display: with Xvfb at hand each journey plays on a virtual
# display of its own, so that journeys running at once keep their pointers, keyboards and windows
# apart. With TAVRO_SHOTS=DIR and xwd, xwdtopnm and pnmtopng at hand, shot saves a picture of the
# window.

readonly skip=77
readonly patience=90 # seconds for one step, on a slow machine with software GL
# How often a report of the screen is looked for: a frame or two of a game at full speed.
readonly report_poll=0.02
readonly width=1280 height=720
# 4:3, 21:9 and small; all fit the 1920x1080 virtual display.
readonly shapes=(1024x768 1680x720 960x540)

command -v xdotool >/dev/null && { command -v Xvfb >/dev/null || [ -n "${DISPLAY:-}" ]; } || {
  echo "No X display or no xdotool: nothing to play in." >&2
  exit "$skip"
}

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
data=$(mktemp -d)
journey=${journey:-window journey}
account=new
log=$data/new/logs/crash.log
game=0
display_server=0
window=""
current_width="" current_height=""

finish() {
  [ "$game" = 0 ] || kill -KILL "$game" 2>/dev/null || true
  [ "$display_server" = 0 ] || kill "$display_server" 2>/dev/null || true
  rm -rf "$data"
}
trap finish EXIT

# A virtual display of the journey's own, when Xvfb is at hand; it ends with the journey.
open_own_display() {
  command -v Xvfb >/dev/null || return 0
  local number=$data/display tenth
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$number" 2>"$data/display.log" &
  display_server=$!
  for ((tenth = 0; tenth < patience * 10; tenth++)); do
    [ -s "$number" ] && { export DISPLAY=:$(cat "$number"); return 0; }
    kill -0 "$display_server" 2>/dev/null || break
    sleep 0.1
  done
  cat "$data/display.log" >&2
  echo "$journey: the virtual display did not start" >&2
  exit 1
}
open_own_display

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

# shot_at_rest NAME [SECONDS]: the picture once the screen's fades, typing and passing notices
# have had SECONDS (1.5 by default) to end, for a picture that is shown, such as the README's. A
# screen that waits for the player is left as it is. Without pictures it waits for nothing.
shot_at_rest() {
  [ -n "${TAVRO_SHOTS:-}" ] || return 0
  sleep "${2:-1.5}"
  shot "$1"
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

# screen: what the game says its screen shows now, as a play file's dump does (docs/playing.md),
# after a first line that places the screen in the window.
screen() {
  local report=$data/$account/screen.txt until=$((SECONDS + patience))
  rm -f "$report"
  kill -USR1 "$game"
  while ((SECONDS < until)); do
    [ -f "$report" ] && { cat "$report"; return 0; }
    kill -0 "$game" 2>/dev/null || fail "the game ended while saying what it shows"
    sleep "$report_poll"
  done
  fail "the game did not say what it shows in $patience s"
}

# frames_pass COUNT: until the game has drawn so many frames since it was asked, each one ending
# with a report of the screen.
frames_pass() {
  local frame
  for ((frame = 0; frame < $1; frame++)); do screen >/dev/null; done
}

# sighting PATTERN: where in the window, now, a finger reaches the first thing that takes taps
# and whose line in the screen's report matches the extended regular expression, and the path the
# report names it by; nothing if none, or while the game takes no taps at all.
sighting() {
  screen | awk -v pattern="$1" -v width="$current_width" -v height="$current_height" '
    NR == 1 { sw = $2; sh = $3; sx = $5; sy = $6; swide = $7; shigh = $8; ww = $10; wh = $11; next }
    /^UI input is off/ { exit }
    $1 == "tap" && $0 ~ pattern {
      box = $0; sub(/^[^[]*\[/, "", box); sub(/\].*/, "", box); gsub(/x/, " ", box)
      split(box, r, " ")
      path = $0; sub(/^[^\]]*\] /, "", path); sub(/ ".*/, "", path)
      x = sx + (r[1] + r[3] / 2) * swide / sw
      y = wh - (sy + (r[2] + r[4] / 2) * shigh / sh)
      printf "%d %d %s\n", x * width / ww, y * height / wh, path
      exit
    }'
}

# spot PATTERN: where sighting finds it, without its name.
spot() { sighting "$1" | cut -d' ' -f1-2; }

# reachable_within SECONDS PATTERN: whether a finger can reach what the pattern names within so
# many seconds.
reachable_within() {
  local until=$((SECONDS + $1))
  while ((SECONDS < until)); do
    [ -n "$(spot "$2")" ] && return 0
    sleep 0.2
  done
  return 1
}

# shown_within SECONDS PATTERN: whether a line of the screen's report matches the pattern, tapped
# or only seen, within so many seconds.
shown_within() {
  local until=$((SECONDS + $1))
  while ((SECONDS < until)); do
    screen | grep -E "$2" >/dev/null && return 0
    sleep 0.2
  done
  return 1
}

# wait_until_reachable PATTERN: until a finger can reach what the pattern names.
wait_until_reachable() {
  reachable_within "$patience" "$1" || fail "nothing /$1/ could be tapped in $patience s"
}

# tap_on PATTERN: waits until a finger can reach what the pattern names, and taps it there.
tap_on() {
  wait_until_reachable "$1"
  local at
  read -r -a at <<<"$(spot "$1")"
  [ "${#at[@]}" = 2 ] || fail "/$1/ went out of reach"
  xdotool mousemove --window "$window" "${at[0]}" "${at[1]}" click 1
}

# tap_on_for REQUEST PATTERN: a tap on what the pattern names, answered with one more request.
tap_on_for() {
  local before
  before=$(requests "$1")
  tap_on "$2"
  wait_for_request "$1" $((before + 1))
}

# tap_until_gone PATTERN: taps what the pattern names, as a person taps again on a screen that
# took the first tap for the end of its animation, until it is out of reach.
readonly taps_to_leave=5 tap_patience=3
tap_until_gone() {
  local taps until
  for ((taps = 0; taps < taps_to_leave; taps++)); do
    tap_on "$1"
    until=$((SECONDS + tap_patience))
    while ((SECONDS < until)); do
      [ -z "$(spot "$1")" ] && return 0
      sleep 0.2
    done
  done
  fail "/$1/ could still be tapped after $taps_to_leave taps"
}

# wait_until_still PATTERN: until what the pattern names can be tapped at the same place in two
# reports running, so that it has stopped gliding.
wait_until_still() {
  local until=$((SECONDS + patience)) last="" now
  while ((SECONDS < until)); do
    now=$(spot "$1")
    [ -n "$now" ] && [ "$now" = "$last" ] && return 0
    last=$now
    sleep 0.2
  done
  fail "/$1/ did not come to rest in $patience s"
}

# flick PATTERN DX: a finger put down on what the pattern names, swept DX window pixels sideways
# over flick_microseconds of the wall clock and lifted while still moving, as a person turns a
# page. Each move goes where the finger is by then, so a late move is a longer step of the same
# sweep, never a slower sweep.
readonly flick_microseconds=100000 flick_steps=8
flick() {
  local at down step passed
  read -r -a at <<<"$(spot "$1")"
  [ "${#at[@]}" = 2 ] || fail "/$1/ cannot be reached to flick"
  xdotool mousemove --window "$window" "${at[0]}" "${at[1]}" mousedown 1
  down=$(microseconds)
  for ((step = 1; step <= flick_steps; step++)); do
    sleep_until $((down + flick_microseconds * step / flick_steps))
    passed=$(($(microseconds) - down))
    ((passed < flick_microseconds)) || break
    xdotool mousemove --window "$window" $((at[0] + $2 * passed / flick_microseconds)) "${at[1]}"
  done
  xdotool mousemove --window "$window" $((at[0] + $2)) "${at[1]}" mouseup 1
}

# The wall clock in microseconds.
microseconds() { echo "${EPOCHREALTIME/./}"; }

# sleep_until MICROSECONDS: until the wall clock reads so many microseconds, at once if it has.
sleep_until() {
  local left=$(($1 - $(microseconds)))
  ((left <= 0)) || sleep "$(printf '%d.%06d' $((left / 1000000)) $((left % 1000000)))"
}

# wait_until_moved PATTERN FROM: until what the pattern names is no longer the sighting FROM. The
# name counts too: on a busy machine a page may glide in one frame, and the next page has an icon
# where the last had one.
wait_until_moved() {
  local until=$((SECONDS + patience))
  while ((SECONDS < until)); do
    [ "$(sighting "$1")" != "$2" ] && return 0
    sleep 0.1
  done
  fail "/$1/ stayed at $2 for $patience s"
}

# The home's list of all apps, turned page by page until the app is there and at rest.
readonly app_pages_at_most=4 app_icon='/AppPages/AppPage[0-9]+/Icon_[A-Za-z]+/Button$'
show_the_app_page_of() {
  tap_on '/PageControls/PageRight$'
  local page before
  for ((page = 0; page < app_pages_at_most; page++)); do
    wait_until_still "$app_icon"
    [ -n "$(spot "$1")" ] && return 0
    before=$(sighting "$app_icon")
    flick '/AppPage/AppScroll$' $((-current_width / 4))
    wait_until_moved "$app_icon" "$before"
  done
  fail "no page of apps holds /$1/"
}

# Positions are in the 1280x720 window the game opens with; after a resize they scale with it.
at_x() { echo $(($1 * current_width / width)); }
at_y() { echo $(($1 * current_height / height)); }

tap() {
  xdotool mousemove --window "$window" "$(at_x "$1")" "$(at_y "$2")" click 1
  sleep "${3:-2}"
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
    kill -0 "$game" 2>/dev/null || fail "the game ended before its window appeared"
    sleep 0.1
  done
  [ -n "$window" ] || fail "no window appeared"
  local size
  size=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
  [ "$size" = "${width}x$height" ] || fail "the window opened at $size"
}

# resize WIDTH HEIGHT: until the game has drawn a frame at the new size.
resize() {
  xdotool windowmove "$window" 0 0
  xdotool windowsize "$window" "$1" "$2"
  current_width=$1 current_height=$2
  shown_within "$patience" "^screen .* window $1 $2\$" || fail "the game drew no frame at $1x$2"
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
  tap_on_for info/getHomeData '/TitleView/Buttons/GameStart$'
  wait_until_reachable '/Icon_Gacha/Button$'
}

close_game() {
  local server
  server=$(pgrep -f "devserver.*$data" || true)
  [ -n "$server" ] || fail "no local server was running"
  kill -TERM "$game" # what closing the window sends
  wait "$game" || fail "the game ended with status $?"
  game=0
  # The server ends by itself once the game's line to it has closed, a moment later.
  local until=$((SECONDS + patience))
  while kill -0 "$server" 2>/dev/null; do
    ((SECONDS < until)) || fail "the local server outlived the game by $patience s"
    sleep 0.1
  done
}
