# Corvash's card story 2: the last car of the last tram.
play_bgm bgm001
bg BG_Tram | 1.0
message
  en: The last car sways alone at the end of the line.
  ja: 終点で、最後尾の車両だけが揺れている。
text 2 | | Corvash
  name.ja: コルヴァシュ
  en: Nobody rides back here. That is why I like it. ...You can stay. Just this once.
  ja: ここには誰も乗らない。だから好きなんだ。……いてもいい。今回だけな。
