# The supper stall's story: what Galdor keeps under the counter.
play_bgm bgm004
bg BG_Theatre | 1.0
message
  en: The supper stall has sold out of everything but the last pot of stew.
  ja: 屋台は最後の鍋のシチューを残して、すっかり売り切れた。
text 6 | | Galdor
  name.ja: ガルドー
  en: Don't look at me like that. This pot was never for sale. Sit. You worked for it.
  ja: そんな顔で見るな。この鍋は最初から売り物じゃない。座れ。働いた分だ。
message
  en: He ladles out two bowls and pushes the larger one across the counter.
  ja: 彼は二つの椀によそい、大きいほうをカウンター越しに押しやった。
text 6 | | Galdor
  name.ja: ガルドー
  en: Same time next week? The street is kinder on a full stomach.
  ja: また来週も頼めるか？腹がふくれてりゃ、通りも優しく見える。
