# Chapter 1, part 6, before the battle: the understudies step out of the wings.
play_bgm bgm002
bg BG_Theatre | 1.0
message
  en: Three figures wait in the wings, each wearing a keeper's old coat.
  ja: 袖に三つの影が待っている。それぞれ灯守の古い上着をまとって。
message
  en: They bow, and the music starts before anyone can ask their names.
  ja: 彼らが礼をすると、名を尋ねる前に音楽が始まった。
stop_bgm 1.0
