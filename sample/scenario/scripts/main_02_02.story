# Chapter 2, part 2: a chase through the night market.
play_bgm bgm002
bg BG_Theatre | 1.0
message
  en: Lanterns swing above the stalls. Someone in the crowd starts to dance, and dares you to follow.
  ja: 屋台の上で提灯が揺れる。人混みの誰かが踊り出し、ついて来いと挑んでくる。
