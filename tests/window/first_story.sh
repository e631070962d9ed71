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

# What the first run taps, as the game names it in its reports of the screen.
readonly game_start='/TitleView/Buttons/GameStart$' agree='Modal_TermsOfService/Card/Ok$'
readonly english='Modal_Language[^/]*/Card/LanguageView/Languages/RowEn/English$'
readonly name_field='/NameEdit/Card/NameField$' name_shown='/NameField/.*"Mika"$'
readonly month='/NameEdit/Card/Month$' day='/NameEdit/Card/Day$' decide='/NameEdit/Card/Ok$'
readonly list_item='/DropdownBackdrop/List/.*/Content/Item' sure='Modal_Common_S/Card/Buttons/Positive$'
readonly story_menu='/ToggleMenu/MenuToggle$' story_line_tap=' Adv/UI/Menu/TapCatcher$'
readonly chat_icon='/Icon_Chat/Button$' chat_home='Chat/Root/Header/TitleBar/BackApp/'
# Lines tapped on in the story after the window has been made wider, at a reader's pace.
readonly lines_read=6 reading_seconds=1.5

# The name typed once the field takes it, and the day picked from each list as it opens.
enter_name_and_birthday() {
  tap_on "$name_field"
  frames_pass 3 # the tap taken, and the field listening to the keys
  xdotool windowfocus --sync "$window" key ctrl+a BackSpace type --delay 40 "Mika"
  shown_within "$patience" "$name_shown" || fail "the name field does not show Mika"
  # Both lists open upward, where there is more room.
  tap_on "$month"
  wait_until_reachable "${list_item}3$"
  shot month_list
  tap_on "${list_item}3$"
  tap_on "$day"
  tap_on "${list_item}4$"
  shot name
  tap_on "$decide"
  wait_until_reachable "$sure"
  shot confirm
  tap_on "$sure"
}

start_game new
wait_for_request user/login
wait_until_reachable "$game_start"
shot_at_rest title
look_at title
tap_on "$game_start" # anywhere on the title
wait_until_reachable "$agree"
shot terms
look_at terms
tap_on "$agree"
wait_until_reachable "$english"
shot language
tap_on "$english"
wait_for_request quest/getChapter
wait_until_reachable "$name_field" # the prologue movie has ended
enter_name_and_birthday
wait_for_request scenario/start
wait_until_reachable "$story_menu"
shot story
shot_at_rest story_line 4 # the chapter's title gives way to the first line
look_at story
resize "$wide_width" "$wide_height"
for ((line = 0; line < lines_read; line++)); do
  tap_on "$story_line_tap"
  sleep "$reading_seconds"
done
shot story_resized
close_game

come_home_as_veteran
shot_at_rest home 6 # the greeting typed out, the day's notice gone
look_at home
show_the_app_page_of "$chat_icon"
tap_on "$chat_icon"
wait_until_reachable "$chat_home"
shot chat
look_at chat
close_game
echo "$journey: played into the first story and into a chat, and closed cleanly"
