# Autumn Library, re-run part 2.
play_bgm bgm002
bg BG_Theatre | 0.8
message
  en: The reading room empties at closing time, and the shelves make room to dance.
  ja: 閉館時間に閲覧室は空になり、本棚が踊る場所を空けてくれる。
