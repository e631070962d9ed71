# Autumn Library, re-run part 1.
bg BG_Theatre | 0.8
message
  en: Leaves press against the library windows. A bookmark waits in every unfinished book.
  ja: 図書館の窓に落ち葉が張りつく。読みかけの本には、どれもしおりが挟まっている。
