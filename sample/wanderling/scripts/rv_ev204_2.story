# Rose Garden Tea, re-run part 2.
play_bgm bgm002
bg BG_Street | 0.8
message
  en: The hostess claps her hands: a dance before the second pot of tea.
  ja: 女主人が手を打つ。二杯目のお茶の前に、ひと踊り。
