# Snowglobe Waltz, re-run part 1.
bg BG_Street | 0.8
message
  en: Snow falls inside the glass and outside it too. The square turns slowly, like a music box.
  ja: ガラスの中にも外にも雪が降る。広場はオルゴールのようにゆっくり回る。
