# Moonlit Masquerade, re-run part 2.
play_bgm bgm002
bg BG_Theatre | 0.8
message
  en: A feather falls from a mask as the music begins. Dance, and the masks will follow.
  ja: 音楽が始まると、仮面から羽根が一枚落ちる。踊れば、仮面たちもついてくる。
