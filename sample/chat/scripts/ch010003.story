# A week later: the rehearsal ran late, and Aurend wants to hear about the walk home.
sns_start | 0
sns_add_user 1 | CharaIcon/icon_chara_ch001 | 0
sns_text 1 | | Aurend
  name.ja: オーレンド
  en: The rehearsal ran late. Is our lamp still burning?
  ja: リハーサルが長引いた。僕たちのランプ、まだ灯ってる？
sns_text 1 | | Aurend
  name.ja: オーレンド
  en: Tell me everything you passed on the way home.
  ja: 帰り道で見たもの、全部教えて。
start_sel_text true
sel_text lamp
  en: Our lamp, burning.
  ja: 僕たちのランプ、灯ってた。
sel_text river
  en: The river, very still.
  ja: とても静かな川。
sel_text stars
  en: Three stars over the mill.
  ja: 水車小屋の上に星が三つ。
sel_text cat
  en: A cat who knows オナマエ.
  ja: オナマエを知ってる猫。
sel_text fog
  en: Fog coming in from the sea.
  ja: 海から霧が来てた。
sel_label lamp
sns_text 1 | | Aurend
  name.ja: オーレンド
  en: Good. It listens to you.
  ja: よかった。君の言うことは聞くんだな。
sel_label river
sns_text 1 | | Aurend
  name.ja: オーレンド
  en: It only looks still.
  ja: 静かに見えるだけさ。
sel_label stars
sns_text 1 | | Aurend
  name.ja: オーレンド
  en: The miller says he keeps them there.
  ja: 粉屋はあそこに星をしまってるって言う。
sel_label cat
sns_text 1 | | Aurend
  name.ja: オーレンド
  en: Tell her I said hello.
  ja: よろしく伝えて。
sel_label fog
sns_text 1 | | Aurend
  name.ja: オーレンド
  en: Then come home quickly.
  ja: じゃあ早く帰っておいで。
end_sel
sns_text 1 | | Aurend
  name.ja: オーレンド
  en: That is everything, then. Thank you, オナマエ.
  ja: それで全部だね。ありがとう、オナマエ。
sns_end
