# Aurend's card story: one more run of the scene.
play_bgm bgm001
bg BG_Theatre | 1.0
message
  en: The stage manager has gone home. The ghost light burns on.
  ja: 舞台監督はもう帰った。ゴーストライトだけが灯っている。
text 1 | | Aurend
  name.ja: オーレンド
  en: Once more from the top. You read the other part. No, you are not bad at it.
  ja: 頭からもう一回。君は相手役を読んでくれ。いや、下手なんかじゃない。
