# Aurend's card story for the lead who forgot his line: the stage manager prompts him.
play_bgm bgm001
bg BG_Theatre | 1.0
message
  en: Third scene, second page. Aurend opens his mouth, and nothing comes out of it.
  ja: 第三場、二ページ目。オーレンドが口を開き、そして何も出てこない。
text 1 | | Aurend
  name.ja: オーレンド
  en: Say nothing. Just mouth the first word from the wings. ...Thank you. Tell no one.
  ja: 何も言うな。袖から最初の一語だけ口で示してくれ。……助かった。誰にも言うなよ。
