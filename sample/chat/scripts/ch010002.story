# The next evening, on the bridge.
sns_start | 0
sns_add_user 1 | CharaIcon/icon_chara_ch001 | 2
sns_text 1 | | Aurend
  name.ja: オーレンド
  en: Look up, if you can. The bridge is lit again.
  ja: 見上げてごらん。橋にまた灯りがともった。
sns_text 1 | | Aurend
  name.ja: オーレンド
  en: Same time tomorrow.
  ja: また明日、同じ時間に。
sns_end
