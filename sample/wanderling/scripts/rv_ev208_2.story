# Spring Picnic, re-run part 2.
play_bgm bgm002
bg BG_Street | 0.8
message
  en: At the top of the hill there is a clearing, just wide enough to dance in.
  ja: 丘の上に、ちょうど踊れるだけの広さの空き地がある。
