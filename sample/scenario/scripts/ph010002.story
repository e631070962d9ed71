# Aurend calls late, about a lamp that will not stay lit.
phone_start 1 | Aurend
  name.ja: オーレンド
phone_text 1 | | | The lamp on the east stair keeps going out. I've trimmed the wick three times.
  ja: 東階段のランプがすぐ消えるんだ。芯はもう三回も切りそろえたのに。
phone_text 0 | | | Maybe it's the draught from the loading door.
  ja: 搬入口からの隙間風かも。
phone_text 1 | | | ...You're right. Of course you're right. I'll bring a glass chimney tomorrow.
  ja: ……そうか。そうだね、君の言う通りだ。明日、ガラスの火屋を持っていくよ。
phone_text 1 | | | Thank you, オナマエ. Sleep well.
  ja: ありがとう、オナマエ。よく眠ってね。
phone_end
