#!/usr/bin/env bash
# Plays ./run in a real window with real mouse and key events, as a new player does: the title,
# the terms, the language, the prologue movie, the name and birthday, and into the first story,
# resizing the window on the way. Then closes the game as a window manager would, and checks that
# it ended cleanly and took the local server with it. A second game, as a player well into it,
# goes from the title to the home and into the Chat app. The title, a dialog, the story, the home
# and the chat are each also seen at 4:3, at 21:9 and small.
set -euo pipefail
journey="window journey"
source "$(dirname "$0")/window_play.sh"

readonly wide_width=1600 wide_height=900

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
shot story_line
resize "$wide_width" "$wide_height"
for line in 1 2 3 4 5 6; do tap 640 480 1.5; done
shot story_resized
close_game

come_home_as_veteran
shot_at_rest home 6 # the greeting typed out, the day's notice gone
look_at home
tap 1240 386 # the page of all the apps
tap 1149 180 4 # Chat
shot chat
look_at chat
close_game
echo "$journey: played into the first story and into a chat, and closed cleanly"
