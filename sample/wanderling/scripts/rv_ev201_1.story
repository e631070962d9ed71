# Moonlit Masquerade, re-run part 1.
bg BG_Theatre | 0.8
message
  en: The ballroom lamps burn low. Every guest wears a mask, and one of them knows your name.
  ja: 舞踏会場の灯りは低く揺れる。客は皆仮面をつけ、その一人があなたの名前を知っている。
