# Rose Garden Tea, re-run part 1.
bg BG_Street | 0.8
message
  en: The teacups are set under the roses. Each petal that falls is counted by the hostess.
  ja: 薔薇の下にティーカップが並ぶ。落ちる花びらを、女主人がひとつずつ数えている。
