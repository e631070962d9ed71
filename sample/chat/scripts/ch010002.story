# The next evening, on the bridge.
sns_start | 0
sns_add_user 1 | CharaIcon/icon_chara_ch001 | 2
sns_text 1 | | Aurend
  name.ja: オーレンド
  en: Look up, if you can. The bridge is lit again.
  ja: 見上げてごらん。橋にまた灯りがともった。
start_sel_stamp
sel_stamp lamp | Stamp/lamp
sel_stamp thanks | Stamp/thanks
sel_label lamp
sns_text 1 | | Aurend
  name.ja: オーレンド
  en: That one is ours now. I checked the wick twice.
  ja: あれはもう僕たちの灯だ。芯を二回確かめたよ。
sel_label thanks
sns_text 1 | | Aurend
  name.ja: オーレンド
  en: No need to thank me. You carried the oil.
  ja: お礼なんていらない。油を運んだのは君だ。
end_sel
sns_text 1 | | Aurend
  name.ja: オーレンド
  en: Same time tomorrow.
  ja: また明日、同じ時間に。
sns_end
