# Chapter 1, part 7: opening night, against the masked lead.
play_bgm bgm002
bg BG_Theatre | 1.0
message
  en: Opening night. The house is full, and a masked dancer steps into the light.
  ja: 初日の夜。客席は満員で、仮面の踊り手が光の中へ踏み出した。
