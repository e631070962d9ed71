# Spring Picnic, re-run part 1.
bg BG_Street | 0.8
message
  en: The basket is packed. The trail through the park is lined with clover.
  ja: バスケットの準備はできた。公園の小道はクローバーで縁どられている。
