# Harbor Lanterns, re-run part 2.
play_bgm bgm002
bg BG_Street | 0.8
message
  en: The boats have lit their lamps. The pier becomes a stage for one night.
  ja: 舟が灯りをともした。桟橋が一夜かぎりの舞台になる。
