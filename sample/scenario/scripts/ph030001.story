# Delmire calls to let the player hear the rain.
phone_start 3 | Delmire
  name.ja: デルミア
phone_text 3 | | | Don't say anything. Just listen for a moment.
  ja: 何も言わないで。少しだけ聞いてて。
phone_text 3 | | | That's the rain on the theatre roof. I taped it for the second act.
  ja: 劇場の屋根に落ちる雨の音。第二幕のために録ったんだ。
phone_text 0 | | | It sounds like applause.
  ja: 拍手みたいに聞こえる。
phone_text 3 | | | ...Then it's the only applause I'll ever want.
  ja: ……なら、それだけが僕の欲しい拍手だよ。
phone_end
