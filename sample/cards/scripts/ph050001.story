# Fenwyth calls from the wardrobe, pins in his mouth, the call a tree's reward node unlocks.
phone_start 5 | Fenwyth
  name.ja: フェンウィス
phone_text 5 | | | Don't hang up, I have three pins in my mouth and one in my thumb.
  ja: 切らないで。口に待ち針が三本、親指に一本刺さってるの。
phone_text 5 | | | The velvet coat is nearly done. I wanted you to hear it before anyone sees it.
  ja: ビロードのコート、もうすぐ仕上がる。誰かに見られる前に、あなたに聞いてほしくて。
phone_text 0 | | | Hear a coat?
  ja: コートを聞く？
phone_text 5 | | | Listen. That swish is the hem. It only sounds like that when it's right.
  ja: ほら、この衣擦れが裾の音。ちゃんとできた時だけ、こう鳴るの。
phone_end
