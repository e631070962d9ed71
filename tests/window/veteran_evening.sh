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

# Where the veteran's evening taps, in the 1280x720 window.
readonly quest_icon=(615 609) gacha_icon=(760 609) all_apps=(1240 386)
readonly understudies=(640 540) opening_night=(920 353)
readonly prepare=(1013 620) start=(983 616)
readonly story_menu=(1223 53) story_skip=(1170 240)
readonly dancers=(377 527 640 527 903 527)
readonly battle_result=(640 253) battle_ok=(947 623)
readonly speech_window=(634 625) just_watch=(1148 448)
readonly song_halves=(320 960) song_height=360
readonly song_ok=(1001 595)
readonly header_home=(53 40) room_home=(1224 37)
readonly draw_one=(590 630) ssr_ticket=(820 364) reveal=(640 360) draw_ok=(640 588)
readonly app_pages=(869 284) app_page_width=200 room_date_icon=(1149 357)
readonly corvash=(813 307) priced_answer=(900 264) date_skip=(1224 123)
# Taps enough for the meeting and the story after a battle.
readonly talk_taps=60
# The song's picture is taken a few seconds into it.
readonly shot_at_drum=150

# The battle seen at each shape as it begins, then each dancer tapped in turn, so that their
# skills go off as their gauges fill, until the battle has ended.
dance() {
  local round dancer
  look_at battle
  shot battle
  for ((round = 0; round < 60; round++)); do
    [ "$(requests quest/endBattle)" -ge "$1" ] && return 0
    dancer=$((round % 3 * 2))
    tap "${dancers[dancer]}" "${dancers[dancer + 1]}" 0.5
  done
  wait_for_request quest/endBattle "$1"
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
  tap_for quest/getBattleInfo "${understudies[@]}"
  shot preparation
  tap "${prepare[@]}"
  shot team
  local ended parts
  ended=$(requests quest/endBattle) parts=$(requests quest/endPart)
  tap_for scenario/start "${start[@]}" 4
  shot opening_story
  tap "${story_menu[@]}" 1
  tap "${story_skip[@]}" 8
  dance $((ended + 1))
  sleep 3
  shot battle_result
  tap "${battle_result[@]}" 4
  shot battle_result_shown
  tap "${battle_ok[@]}" 3
  talk_until_the_part_ends "$parts"
  sleep 4
}

# The boss 1-7, a battle without a story: a rhythm song drummed on both halves of the screen, a
# tap on each in one go, as fast as the window takes them. A song lost goes back to the map by
# itself; a song won shows its result first.
play_song() {
  local ended chapters drums
  tap_for quest/getBattleInfo "${opening_night[@]}"
  tap "${prepare[@]}"
  ended=$(requests quest/endBattle)
  tap_for quest/startBattle "${start[@]}" 6
  local until=$((SECONDS + patience))
  for ((drums = 0; SECONDS < until; drums++)); do
    ((drums % 10 == 0)) && [ "$(requests quest/endBattle)" -gt "$ended" ] && break
    ((drums == shot_at_drum)) && shot rhythm
    xdotool mousemove --window "$window" "$(at_x "${song_halves[0]}")" "$(at_y "$song_height")" \
      click 1 mousemove --window "$window" "$(at_x "${song_halves[1]}")" "$(at_y "$song_height")" \
      click 1
  done
  wait_for_request quest/endBattle $((ended + 1))
  chapters=$(requests quest/getChapter)
  sleep 4
  [ "$(requests quest/getChapter)" = "$chapters" ] || fail "the song was lost"
  shot rhythm_result
  look_at rhythm_result
  tap_for quest/getChapter "${song_ok[@]}" 4
}

# A single draw for an SSR ticket, its reveal tapped through step by step.
draw_from_the_gacha() {
  tap_for gacha/view "${gacha_icon[@]}" 4
  shot gacha
  tap "${draw_one[@]}"
  shot gacha_confirm
  tap_for gacha/buy "${ssr_ticket[@]}" 1
  shot gacha_board
  sleep 3
  shot gacha_sign
  tap "${reveal[@]}" 3
  shot gacha_card
  tap "${reveal[@]}" 3
  tap "${reveal[@]}" 3
  shot gacha_result
  look_at gacha_result
  tap "${draw_ok[@]}"
}

# Corvash's room from the second page of apps, his priced answer taken, and the rest skipped.
visit_corvash() {
  tap "${all_apps[@]}"
  drag "${app_pages[@]}" -$app_page_width 0
  tap_for character/getRoomDate "${room_date_icon[@]}" 5
  shot date_map
  tap_for scenario/start "${corvash[@]}" 5
  shot room_date
  look_at room_date
  tap_for scenario/select "${priced_answer[@]}" 3
  shot room_date_answered
  tap_for scenario/end "${date_skip[@]}" 3
  shot room_date_ended
}

# The quest comes last: the first chapter's boss, once beaten, has the home announce its news.
come_home_as_veteran
shot home
draw_from_the_gacha
tap "${header_home[@]}" 5
visit_corvash
tap "${room_home[@]}" 5
shot home_again
tap_for quest/getChapter "${quest_icon[@]}" 4
shot quest_map
play_story_battle
shot quest_map_after_battle
play_song
shot quest_map_after_song
press Escape 6 # the back key leaves the quest for the home, which has news of the chapter's end
shot home_at_the_end
close_game
echo "$journey: drew a card, dated, danced a battle and played a song, and closed cleanly"
