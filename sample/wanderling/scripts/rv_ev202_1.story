# Harbor Lanterns, re-run part 1.
bg BG_Street | 0.8
message
  en: Lanterns float out over the harbor, one for every wish the town made this year.
  ja: ランタンが港の上へ流れていく。町がこの一年にかけた願いの数だけ。
