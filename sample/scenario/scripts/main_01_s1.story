# Chapter 1, secret map, part 1: the theatre after closing time.
play_bgm bgm002
bg BG_Theatre | 1.0
message
  en: After hours the theatre keeps a second stage, lit by lamps nobody remembers lighting.
  ja: 閉館後の劇場には、もうひとつの舞台がある。誰も灯した覚えのないランプに照らされて。
stop_bgm 1.0
