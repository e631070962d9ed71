# Snowglobe Waltz, re-run part 2.
play_bgm bgm002
bg BG_Street | 0.8
message
  en: Someone winds the key. The waltz begins, and the snow keeps time.
  ja: 誰かがねじを巻く。ワルツが始まり、雪が拍子をとる。
