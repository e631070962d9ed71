# Chapter 2, part 2, after the battle: the dancer from the crowd gives up the chase.
play_bgm bgm002
bg BG_Theatre | 1.0
message
  en: The dancer laughs, out of breath, and slips away between the stalls. A paper ticket is left on the ground.
  ja: 踊り手は息を切らして笑い、屋台のあいだへ消えた。地面に紙の切符が一枚残っている。
stop_bgm 1.0
