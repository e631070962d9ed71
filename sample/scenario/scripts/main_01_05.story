# Chapter 1, part 5: the phone that the theatre gave glows for the first time.
play_bgm bgm002
bg BG_Theatre | 1.0
chara_pos 1 | 1
text 1 | | Aurend
  name.ja: オーレンド
  en: That phone of yours is glowing. The lamps have never done that for anyone.
  ja: 君のスマホ、光っているね。灯がそんなことをするのは初めてだ。
message
  en: On the screen, a map of the theatre draws itself, one lit panel after another.
  ja: 画面の上で、劇場の地図がひとりでに描かれていく。灯ったパネルがひとつ、またひとつ。
chara_off 1
stop_bgm 1.0
