# Rooftop Summer, re-run part 1, which leads into the song of part 2.
bg BG_Street | 0.8
message
  en: The rooftop is still warm from the day. Above it, the summer stars come out one by one.
  ja: 屋上にはまだ昼の熱が残る。その上に、夏の星がひとつずつ現れる。
message
  en: A radio plays on the railing. The whole roof starts to move.
  ja: 手すりの上でラジオが鳴る。屋上じゅうが動き出す。
