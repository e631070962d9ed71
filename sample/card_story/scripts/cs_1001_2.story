# Aurend's card story 2: a coat lent on a cold night.
play_bgm bgm001
bg BG_Street | 1.0
message
  en: The wind off the river cuts through the lane behind the theatre.
  ja: 川からの風が、劇場裏の路地を吹き抜ける。
text 1 | | Aurend
  name.ja: オーレンド
  en: Take it. I run warm, everyone says so. Give it back when the lamps are lit.
  ja: 着ていけ。僕は体温が高いって皆が言う。灯がともったら返してくれ。
