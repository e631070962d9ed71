# The Stage Door memory: a light left on.
play_bgm bgm001
bg BG_Street | 1.0
message
  en: Past midnight, a single bulb still burns above the stage door.
  ja: 真夜中過ぎ、楽屋口の上に電球がひとつ灯ったまま。
text 1 | | Aurend
  name.ja: オーレンド
  en: I leave it on. Someone always comes back for something they forgot.
  ja: わざと点けておくんだ。誰かが必ず、忘れ物を取りに戻ってくるから。
