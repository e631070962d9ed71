# Starlight Bazaar, re-run part 1.
bg BG_Street | 0.8
message
  en: The bazaar opens at dusk. Every stall keeps a box of prizes under its counter.
  ja: バザールは夕暮れに開く。どの屋台もカウンターの下に賞品のボックスを隠している。
