# Rose Garden Tea, re-run part 1, which leads into the song of part 2.
bg BG_Street | 0.8
message
  en: The teacups are set under the roses. Each petal that falls is counted by the hostess.
  ja: 薔薇の下にティーカップが並ぶ。落ちる花びらを、女主人がひとつずつ数えている。
message
  en: The hostess claps her hands: a dance before the second pot of tea.
  ja: 女主人が手を打つ。二杯目のお茶の前に、ひと踊り。
