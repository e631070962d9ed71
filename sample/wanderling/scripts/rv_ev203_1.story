# Snowglobe Waltz, re-run part 1, which leads into the song of part 2.
bg BG_Street | 0.8
message
  en: Snow falls inside the glass and outside it too. The square turns slowly, like a music box.
  ja: ガラスの中にも外にも雪が降る。広場はオルゴールのようにゆっくり回る。
message
  en: Someone winds the key. The waltz begins, and the snow keeps time.
  ja: 誰かがねじを巻く。ワルツが始まり、雪が拍子をとる。
