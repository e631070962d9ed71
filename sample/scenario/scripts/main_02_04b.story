# Chapter 2, part 4, after the battle: the troupe on the far bank lowers its lamp.
play_bgm bgm002
bg BG_Theatre | 1.0
message
  en: The troupe bows and lowers its lamp. Across the water, the theatre's windows glow back.
  ja: 一座は礼をして灯を下ろした。川の向こうで、劇場の窓が光を返す。
stop_bgm 1.0
