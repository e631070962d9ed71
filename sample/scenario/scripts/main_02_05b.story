# Chapter 2, part 5, after the battle: the masked guest leaves the stage.
play_bgm bgm002
bg BG_Theatre | 1.0
message
  en: The lamps come up one by one. Where the masked guest stood, only a feather is left.
  ja: 灯がひとつずつ戻る。仮面の客が立っていた場所には、羽根が一枚残るだけだった。
stop_bgm 1.0
