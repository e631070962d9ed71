#!/usr/bin/env bash
# Plays ./run in a real window with real mouse and key events, as a player well into the game:
# from launch to the home, a gacha draw and its reveal, a room date with a priced answer, a story
# part with its dance battle, and the chapter's boss as a rhythm song. The battle is danced at
# 4:3, 21:9 and small; the song's result, the draw's result and the date are seen at each of those
# shapes too. Then the game is closed as a window manager would, and must end cleanly and take
# the local server with it.
set -euo pipefail
journey="window evening"
source "$(dirname "$0")/window_play.sh"

# What the evening taps, as the game names it in its reports of the screen.
readonly gacha_icon='/Icon_Gacha/Button$' quest_icon='/Icon_Quest/Button$'
readonly draw_one='/Single/singleButton$' ssr_ticket='/SSRTicket$'
readonly reveal_skip='Gacha/Skip$' card_cut_in='Cutin_Card_UI/Tap$' draw_ok='GachaResult/Root/Card/Ok$'
readonly room_date_icon='/Icon_RoomDate/Button$' corvash='/Pin103$' priced_answer='/DateChoice1$'
readonly date_menu='/AdvMenu/MenuToggle$' date_skip='/AdvMenu/.*/SkipButton$'
readonly room_home='RoomInterface/Header/.*Home$'
readonly gacha_home='GachaHeader/.*Home$'
readonly understudies='/1-6 Understudies/Frame/Card$' opening_night='/1-7 Opening Night/Frame/Card$'
readonly battle_pause='/BattleRoot/Pause$' battle_ok='ResultScreen/OkGroup/Ok$'
readonly prepare='BattlePrepareModal/Page1/([A-Za-z]+/)?Next$' start='/Page2/Side/Start$'
readonly story_menu='/ToggleMenu/MenuToggle$' story_skip='/Fold/Buttons/Skip$'
# Where the battle and the meeting are tapped, in the 1280x720 window.
readonly dancers=(377 527 640 527 903 527)
readonly speech_window=(634 625) just_watch=(1148 448)
readonly song_pause='/PauseButton$' song_won='ResultSuccess/.*/OK$'
# The song's two lanes, and the keys that drum them on a keyboard.
readonly song_lanes='/TapAreas/LeftRight/(Left|Right)$' lane_keys=(f j)
# Taps enough for the meeting and the story after a battle.
readonly talk_taps=60
# The song's picture is taken a few seconds into it.
readonly shot_after=5

# The battle seen at each shape once it has begun, then each dancer tapped in turn whenever the
# battle takes taps, so that their skills go off as their gauges fill, until the battle has ended.
# The battle runs by its own clock: however long a busy machine makes it, the taps go on.
dance() {
  local dancer=0 until
  wait_until_reachable "$battle_pause"
  shot_at_rest battle # the curtain risen
  look_at battle
  until=$((SECONDS + patience))
  while [ "$(requests quest/endBattle)" -lt "$1" ]; do
    ((SECONDS < until)) || fail "the battle neither took taps nor ended for $patience s"
    [ -n "$(spot "$battle_pause")" ] || continue
    tap "${dancers[dancer]}" "${dancers[dancer + 1]}" 0.5
    dancer=$(((dancer + 2) % ${#dancers[@]}))
    until=$((SECONDS + patience))
  done
}

# After the battle's result: a meeting, when the dice bring one, and the closing story, each
# line tapped on, until the part has ended.
talk_until_the_part_ends() {
  local before=$1 tap_number
  for ((tap_number = 0; tap_number < talk_taps; tap_number++)); do
    [ "$(requests quest/endPart)" -gt "$before" ] && return 0
    tap "${speech_window[@]}" 0.7
    [ "$(requests quest/endPart)" -gt "$before" ] && return 0
    tap "${just_watch[@]}" 0.7
  done
  wait_for_request quest/endPart $((before + 1))
}

# The story part 1-6: its opening story skipped from the menu, its dance, and what follows.
play_story_battle() {
  tap_on_for quest/getBattleInfo "$understudies"
  wait_until_reachable "$prepare"
  shot preparation
  tap_on "$prepare"
  wait_until_reachable "$start"
  shot team
  local ended parts
  ended=$(requests quest/endBattle) parts=$(requests quest/endPart)
  tap_on_for scenario/start "$start"
  wait_until_reachable "$story_menu"
  shot opening_story
  tap_on "$story_menu"
  tap_on "$story_skip"
  dance $((ended + 1))
  wait_until_reachable "$battle_ok"
  shot battle_result
  tap_until_gone "$battle_ok"
  talk_until_the_part_ends "$parts"
  wait_until_reachable "$opening_night"
}

# The boss 1-7, a battle without a story: a rhythm song drummed on its two lanes' keys, both at
# once, each beat sent once the game's report shows the lanes taking taps again, so that beats
# never run ahead of the game's frames. A song lost goes back to the map by itself; a song won
# shows its result first.
play_song() {
  local ended beats
  wait_until_reachable "$opening_night"
  tap_on_for quest/getBattleInfo "$opening_night"
  tap_on "$prepare"
  ended=$(requests quest/endBattle)
  tap_on_for quest/startBattle "$start"
  wait_until_reachable "$song_pause"
  xdotool windowfocus --sync "$window"
  local until=$((SECONDS + patience)) shot_at=$((SECONDS + shot_after))
  for ((beats = 0; SECONDS < until; beats++)); do
    ((beats % 10 == 0)) && [ "$(requests quest/endBattle)" -gt "$ended" ] && break
    ((shot_at > 0 && SECONDS >= shot_at)) && shot rhythm && shot_at=0
    [ -n "$(spot "$song_lanes")" ] && xdotool key "${lane_keys[@]}"
  done
  wait_for_request quest/endBattle $((ended + 1))
  wait_until_reachable "$song_won|$opening_night"
  [ -n "$(spot "$song_won")" ] || fail "the song was lost"
  shot rhythm_result
  look_at rhythm_result
  tap_on_for quest/getChapter "$song_won"
}

# A single draw for an SSR ticket, its reveal seen as it plays: the board, the card's cut-in,
# tapped on, and the results.
draw_from_the_gacha() {
  tap_on_for gacha/view "$gacha_icon"
  wait_until_reachable "$draw_one"
  shot gacha
  tap_on "$draw_one"
  wait_until_reachable "$ssr_ticket"
  shot gacha_confirm
  tap_on_for gacha/buy "$ssr_ticket"
  wait_until_reachable "$reveal_skip"
  shot gacha_board
  wait_until_reachable "$card_cut_in"
  shot_at_rest gacha_card
  # The cut-in takes a tap once its card has come in, and another after its skill's level-up.
  tap_until_gone "$card_cut_in"
  wait_until_reachable "$draw_ok"
  shot gacha_result
  look_at gacha_result
  tap_until_gone "$draw_ok"
}

# Corvash's room from the page of apps that holds it, his priced answer taken, and the rest
# skipped.
visit_corvash() {
  show_the_app_page_of "$room_date_icon"
  tap_on_for character/getRoomDate "$room_date_icon"
  wait_until_reachable "$corvash"
  shot date_map
  tap_on_for scenario/start "$corvash"
  wait_until_reachable "$priced_answer"
  shot_at_rest room_date
  look_at room_date
  tap_on_for scenario/select "$priced_answer"
  shot room_date_answered
  tap_on "$date_menu"
  tap_on_for scenario/end "$date_skip"
  wait_until_reachable "$room_home"
  shot room_date_ended
}

# The quest comes last: the first chapter's boss, once beaten, has the home announce its news.
come_home_as_veteran
shot home
draw_from_the_gacha
tap_on "$gacha_home"
visit_corvash
tap_on "$room_home"
wait_until_reachable "$quest_icon"
shot home_again
tap_on_for quest/getChapter "$quest_icon"
wait_until_reachable "$understudies"
shot quest_map
play_story_battle
shot quest_map_after_battle
play_song
shot quest_map_after_song
homes=$(requests info/getHomeData)
press Escape 0 # the back key leaves the quest for the home, which has news of the chapter's end
wait_for_request info/getHomeData $((homes + 1))
shot home_at_the_end
close_game
echo "$journey: drew a card, dated, danced a battle and played a song, and closed cleanly"
