# Aurend writes late at night: the lamp on the bridge has run out of oil.
sns_start | 0
sns_add_user 1 | CharaIcon/icon_chara_ch001 | 0
sns_text 1 | | Aurend
  name.ja: オーレンド
  en: Are you still awake?
  ja: まだ起きてる？
sns_text 1 | | Aurend
  name.ja: オーレンド
  en: The lamp on the east bridge ran dry. I have been sitting beside it in the dark.
  ja: 東の橋のランプが油切れだ。暗がりでその横に座ってる。
sns_message
  en: Aurend is typing from the bridge.
  ja: オーレンドが橋の上から入力中。
start_sel_text
sel_text bring
  en: I'll bring you oil.
  ja: 油を持っていくよ。
sel_text stay
  en: Stay there, I'm coming.
  ja: そこにいて、今行く。
sel_label bring
sns_text 1 | | Aurend
  name.ja: オーレンド
  en: You would walk across the city with a can of oil? That is very like you.
  ja: 油の缶を持って街を横切るつもり？　君らしいな。
sel_label stay
sns_text 1 | | Aurend
  name.ja: オーレンド
  en: Then I will keep watch until I see your light.
  ja: じゃあ、君の灯りが見えるまで見張ってる。
end_sel
sns_image 1 | | Aurend | Chat/bridge_lamp | 100 [bridge_photo]
  name.ja: オーレンド
sns_text 1 | | Aurend
  name.ja: オーレンド
  en: Sleep well afterwards. I'll keep the lamp lit.
  ja: そのあとはよく眠って。ランプは僕が灯しておく。
sns_end
