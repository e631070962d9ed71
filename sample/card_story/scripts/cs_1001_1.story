# Aurend's card story 1: the call board before the curtain.
play_bgm bgm001
bg BG_Theatre | 1.0
message
  en: Half an hour to curtain. Aurend is reading the call board as if it owed him money.
  ja: 開演三十分前。オーレンドは香盤表を借金の証文みたいに睨んでいる。
text 1 | | Aurend
  name.ja: オーレンド
  en: Someone swapped my entrance again. Was it you? ...No. You would have done it neater.
  ja: また誰かが僕の出番を入れ替えた。君か？……いや、君ならもっと上手くやる。
