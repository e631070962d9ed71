# Chapter 1, part 4, after the battle: the lamps answer the dance.
play_bgm bgm002
bg BG_Theatre | 1.0
chara_pos 1 | 1
text 1 | | Aurend
  name.ja: オーレンド
  en: Did you see that? The third lamp flickered in time with you.
  ja: 見たか?三つ目の灯が、君の拍子に合わせて瞬いた。
message
  en: A warm hum fills the empty seats, as if the theatre were breathing again.
  ja: 空っぽの客席に温かな唸りが満ちる。劇場がまた息をし始めたように。
chara_off 1
stop_bgm 1.0
