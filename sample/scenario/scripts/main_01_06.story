# Chapter 1, part 6: the understudies ask for a rematch.
play_bgm bgm002
bg BG_Theatre | 1.0
message
  en: The understudies line up at the edge of the stage, each of them sure the lead is theirs.
  ja: 代役たちが舞台の端に並ぶ。誰もが主役は自分だと信じている。
