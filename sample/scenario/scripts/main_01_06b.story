# Chapter 1, part 6, after the battle: the understudies leave a key behind.
play_bgm bgm002
bg BG_Theatre | 1.0
message
  en: When the last note fades, the wings are empty. Only a small brass key is left on the boards.
  ja: 最後の音が消えると、袖には誰もいない。舞台板の上に小さな真鍮の鍵だけが残されていた。
stop_bgm 1.0
