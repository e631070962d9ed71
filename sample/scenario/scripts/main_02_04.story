# Chapter 2, part 4: the dancers on the far bank.
play_bgm bgm002
bg BG_Theatre | 1.0
message
  en: On the far bank of the river, a troupe waits under a single lamp.
  ja: 川の向こう岸で、ひとつの灯の下に一座が待っている。
