# Chapter 1, part 3: Aurend tells how the seven lamps lost their keepers.
play_bgm bgm002
bg BG_Theatre | 1.0
chara_pos 1 | 1
text 1 | | Aurend
  name.ja: オーレンド
  en: Seven lamps, seven keepers. Once, every one of them burned all night.
  ja: 七つの灯に、七人の灯守。昔は、どの灯も一晩中燃えていた。
direction 11 | false
text 1 | | Aurend
  name.ja: オーレンド
  en: I was small then. The keepers let me hold the ladder, and I felt like a king.
  ja: 私はまだ小さかった。灯守たちは梯子を持たせてくれて、王様になった気分だった。
direction 25 | true | 2.1
chara_aura_on 1 | 0
text 1 | | Aurend
  name.ja: オーレンド
  en: Then one winter the tram came, and each keeper rode it, and none came back.
  ja: ある冬、電車がやって来て、灯守たちはひとりずつそれに乗り、誰も戻らなかった。
end_direction 11
direction 27 | false | 0.6 | | false | 5
chara_face 1 | 表情_怒り
chara_effect 1 | 3
direction 28 | true | 0.4 | | false | 3 | 1
text 1 | | Aurend
  name.ja: オーレンド
  en: So no, I do not trust that tram. Or its driver. Or his hat.
  ja: だから、あの電車は信用しない。運転手も。あの帽子もだ。
end_direction 27
chara_aura_off 1
chara_face 1 | 表情_笑顔
chara_effect 1 | 1
direction 10 | false | | | true
text 1 | | Aurend
  name.ja: オーレンド
  en: But you came in on it, and you are still here. That is new.
  ja: でも君はあれに乗って来て、まだここにいる。それは初めてのことだ。
end_direction 10
direction 12 | false
direction 26 | true | 0.8
message
  en: The old film of the evening flickers. Somewhere a lamp hums, as if clearing its throat.
  ja: 夕暮れの古いフィルムがちらつく。どこかでランプが、咳払いするように唸った。
end_direction 12
direction 24 | true | 0.5
chara_off 1
message
  en: Your phone buzzes in your pocket. Someone has found your number already.
  ja: ポケットでスマホが震えた。もう誰かが番号を見つけたらしい。
sns_start Galdor | 0
  name.ja: ガルドー
sns_add_user 6 | CharaIcon/icon_chara_ch006
sns_read_speed 6 | 1
sns_text 6 | | Galdor | Aurend told you the lamp story, didn't he. He tells it to everyone he likes.
  name.ja: ガルドー
  ja: オーレンドに灯の話を聞かされただろ。気に入った相手には必ず話すんだ。
sns_text 6 | | Galdor | Corvash filmed the night market for you. Don't tell him I sent it.
  name.ja: ガルドー
  ja: コルヴァシュが君のために夜市を撮ってたぞ。俺が送ったって言うなよ。
sns_movie 6 | | Galdor | market.mp4 | 0 | | Chat/market_night
  name.ja: ガルドー
sns_text 6 | | Galdor | Soup again tomorrow. Bring an appetite, オナマエ.
  name.ja: ガルドー
  ja: 明日もスープだ。腹を空かせて来いよ、オナマエ。
start_sel_stamp
sel_stamp thanks | Stamp/thanks
sel_stamp lamp | Stamp/lamp
sel_label thanks
sns_text 6 | | Galdor | Good. I'll make the smoky one.
  name.ja: ガルドー
  ja: よし。燻製のやつを作ってやる。
sel_label lamp
sns_text 6 | | Galdor | Ha! Bring the lamp too, then. It can have a bowl.
  name.ja: ガルドー
  ja: ははっ！じゃあ灯も連れて来い。一杯ぐらいやるよ。
end_sel
sns_readed 6
sns_end
stop_bgm 1.0
