# Spring Picnic, re-run part 1, which leads into the song of part 2.
bg BG_Street | 0.8
message
  en: The basket is packed. The trail through the park is lined with clover.
  ja: バスケットの準備はできた。公園の小道はクローバーで縁どられている。
message
  en: At the top of the hill there is a clearing, just wide enough to dance in.
  ja: 丘の上に、ちょうど踊れるだけの広さの空き地がある。
