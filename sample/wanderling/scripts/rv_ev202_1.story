# Harbor Lanterns, re-run part 1, which leads into the song of part 2.
bg BG_Street | 0.8
message
  en: Lanterns float out over the harbor, one for every wish the town made this year.
  ja: ランタンが港の上へ流れていく。町がこの一年にかけた願いの数だけ。
message
  en: The boats have lit their lamps. The pier becomes a stage for one night.
  ja: 舟が灯りをともした。桟橋が一夜かぎりの舞台になる。
