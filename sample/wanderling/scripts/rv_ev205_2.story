# Rooftop Summer, re-run part 2.
play_bgm bgm002
bg BG_Street | 0.8
message
  en: A radio plays on the railing. The whole roof starts to move.
  ja: 手すりの上でラジオが鳴る。屋上じゅうが動き出す。
