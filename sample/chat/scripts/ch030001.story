# The lamplighters' group: Aurend and Corvash plan the festival lanterns with the player.
sns_start | 0 | Chat/bridge_lamp
sns_add_user 1 | CharaIcon/icon_chara_ch001 | 0
sns_add_user 2 | CharaIcon/icon_chara_ch002 | 0
sns_text 2 | | Corvash
  name.ja: コルヴァシュ
  en: Festival in three days. Someone has to hang two hundred lanterns.
  ja: 祭りまであと三日。誰かが提灯を二百個吊るさないといけない。
sns_text 1 | | Aurend
  name.ja: オーレンド
  en: "Someone" means the three of us, I take it.
  ja: 「誰か」って、僕たち三人のことだろう？
sns_text 2 | | Corvash
  name.ja: コルヴァシュ
  en: オナマエ, you pick. Where do we start?
  ja: オナマエ、君が決めて。どこから始める？
start_sel_text
sel_text bridge
  en: The bridge, of course.
  ja: もちろん橋から。
sel_text square
  en: The square by the fountain.
  ja: 噴水の広場から。
sel_label bridge
sns_text 1 | | Aurend
  name.ja: オーレンド
  en: Good. The lamp there will keep us company.
  ja: いいね。あそこの灯が付き合ってくれる。
sel_label square
sns_text 2 | | Corvash
  name.ja: コルヴァシュ
  en: Bold. The fountain splashes everyone who climbs a ladder.
  ja: 大胆だな。あの噴水、梯子に登る人みんなに水をかけるんだ。
end_sel
sns_stamp 2 | | Corvash | Stamp/thanks
  name.ja: コルヴァシュ
sns_text 1 | | Aurend
  name.ja: オーレンド
  en: Tomorrow at sunset, then. Bring gloves.
  ja: じゃあ明日の夕暮れに。手袋を忘れずに。
sns_end
