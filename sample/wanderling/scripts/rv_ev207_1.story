# Starlight Bazaar, re-run part 1, which leads into the song of part 2.
bg BG_Street | 0.8
message
  en: The bazaar opens at dusk. Every stall keeps a box of prizes under its counter.
  ja: バザールは夕暮れに開く。どの屋台もカウンターの下に賞品のボックスを隠している。
message
  en: A stall keeper offers a box for a dance. The crowd makes a ring.
  ja: 屋台の主が、踊りと引き換えにボックスを差し出す。人だかりが輪になる。
