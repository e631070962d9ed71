# Aurend calls after the evening's show.
phone_start 1 | Aurend
  name.ja: オーレンド
phone_text 1 | | | You're still at the theatre? The last lamp is mine to put out, not yours.
  ja: まだ劇場にいるの？ 最後のランプを消すのは僕の役目だよ。
phone_text 0 | | | I wanted to see the stage empty, just once.
  ja: 一度だけ、空っぽの舞台を見てみたくて。
phone_text 1 | | | Then look quickly. The dark here is older than both of us. Good night, オナマエ.
  ja: なら手早くね。ここの暗がりは僕たちより年上だから。おやすみ、オナマエ。
phone_end
