# Moonlit Masquerade, re-run part 1, which leads into the song of part 2.
bg BG_Theatre | 0.8
message
  en: The ballroom lamps burn low. Every guest wears a mask, and one of them knows your name.
  ja: 舞踏会場の灯りは低く揺れる。客は皆仮面をつけ、その一人があなたの名前を知っている。
message
  en: A feather falls from a mask as the music begins. Dance, and the masks will follow.
  ja: 音楽が始まると、仮面から羽根が一枚落ちる。踊れば、仮面たちもついてくる。
