# Chapter 2, part 3: what Morwick's shop remembers.
play_bgm bgm002
bg BG_Theatre | 1.0
message
  en: Morwick's shop has moved to another street again. In his ledger one line is crossed out twice: a mask, sold the night the theatre went dark.
  ja: モーウィックの店はまた別の通りに移っていた。帳簿の一行だけが二度消されている。劇場が灯を落とした夜に売られた、仮面がひとつ。
stop_bgm 1.0
