# Aurend's card story 3: after the last bow.
play_bgm bgm001
bg BG_Theatre | 1.0
message
  en: The house lights come up. The seats are empty, and the stage smells of dust and roses.
  ja: 客席の明かりがつく。誰もいない座席、舞台には埃と薔薇の匂い。
text 1 | | Aurend
  name.ja: オーレンド
  en: You stayed to the end. Then this bow was for you, and I will not take it back.
  ja: 最後までいてくれたんだな。なら今のお辞儀は君のものだ。取り消さないよ。
