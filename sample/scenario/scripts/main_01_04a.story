# Chapter 1, part 4, before the battle: the first rehearsal on the lantern stage.
play_bgm bgm002
bg BG_Theatre | 1.0
chara_pos 1 | 1
text 1 | | Aurend
  name.ja: オーレンド
  en: The stage is yours tonight. Show the lamps you can keep the beat.
  ja: 今夜の舞台は君のものだ。灯に、拍子を守れるところを見せてくれ。
message
  en: The footlights wake one by one, waiting for the first step.
  ja: フットライトがひとつずつ目を覚まし、最初の一歩を待っている。
chara_off 1
stop_bgm 1.0
