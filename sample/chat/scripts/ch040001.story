# Backstage after the show: Delmire and Corvash talk, and the player only looks in.
sns_start | 2
sns_add_user 3 | CharaIcon/icon_chara_ch003 | 0
sns_add_user 2 | CharaIcon/icon_chara_ch002 | 0
sns_text 3 | | Delmire
  name.ja: デルミア
  en: Did you see who sat in the front row again?
  ja: 最前列にまた誰が座ってたか見た？
sns_text 2 | | Corvash
  name.ja: コルヴァシュ
  en: オナマエ. Third night running.
  ja: オナマエ。三晩続けてだ。
sns_text 3 | | Delmire
  name.ja: デルミア
  en: Aurend missed his cue when the lamp flickered. He never misses.
  ja: ランプが揺れたとき、オーレンドが出番を外した。あの人が外すなんて。
sns_text 2 | | Corvash
  name.ja: コルヴァシュ
  en: Don't tell him I said so. He'd polish every lamp in the city out of spite.
  ja: 俺が言ったって言うなよ。意地になって街中のランプを磨きだすから。
sns_end
