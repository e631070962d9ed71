# Chapter 1, part 4: the first rehearsal, before the dance battle.
play_bgm bgm002
bg BG_Theatre | 1.0
chara_pos 1 | 1
text 1 | | Aurend
  name.ja: オーレンド
  en: The stage is lit and the rivals are waiting. Show them how a keeper dances.
  ja: 舞台に灯が入った。ライバルたちが待っている。灯守の踊りを見せてやれ。
text 1 | | Aurend
  name.ja: オーレンド
  en: Keep to the beat. The lamps will follow you.
  ja: リズムに乗れ。灯は君についてくる。
chara_off 1
