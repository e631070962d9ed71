# Aurend's card story: red ink in the margins.
play_bgm bgm001
bg BG_Theatre | 1.0
message
  en: The script is more red ink than print.
  ja: 台本は活字より赤いインクの方が多い。
text 1 | | Aurend
  name.ja: オーレンド
  en: Every note is a promise to do better. I keep most of them. Most.
  ja: 書き込みは全部、もっと良くするという約束だ。大抵は守る。大抵はね。
