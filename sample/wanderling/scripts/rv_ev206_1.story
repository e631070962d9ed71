# Autumn Library, re-run part 1, which leads into the song of part 2.
bg BG_Theatre | 0.8
message
  en: Leaves press against the library windows. A bookmark waits in every unfinished book.
  ja: 図書館の窓に落ち葉が張りつく。読みかけの本には、どれもしおりが挟まっている。
message
  en: The reading room empties at closing time, and the shelves make room to dance.
  ja: 閉館時間に閲覧室は空になり、本棚が踊る場所を空けてくれる。
