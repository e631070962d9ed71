# Chapter 2, part 5: the masked guest takes the stage.
play_bgm bgm002
bg BG_Theatre | 1.0
message
  en: The masked guest bows, and every lamp in the theatre dims at once.
  ja: 仮面の客が一礼すると、劇場じゅうの灯がいっせいに暗くなった。
