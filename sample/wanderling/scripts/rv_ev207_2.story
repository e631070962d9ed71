# Starlight Bazaar, re-run part 2.
play_bgm bgm002
bg BG_Street | 0.8
message
  en: A stall keeper offers a box for a dance. The crowd makes a ring.
  ja: 屋台の主が、踊りと引き換えにボックスを差し出す。人だかりが輪になる。
