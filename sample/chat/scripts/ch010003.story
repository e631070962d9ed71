# A week later: the rehearsal ran late.
sns_start | 0
sns_add_user 1 | CharaIcon/icon_chara_ch001 | 0
sns_text 1 | | Aurend
  name.ja: オーレンド
  en: The rehearsal ran late. Is our lamp still burning?
  ja: リハーサルが長引いた。僕たちのランプ、まだ灯ってる？
sns_end
