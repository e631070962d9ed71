# Chapter 1, part 1: the last tram does not stop where it should.
show_title
  en: Chapter 1 · The Last Tram
  ja: 第1章・終電
play_bgm bgm001
bg BG_Tram | 1.0
direction 1
message
  en: The tram rocks you gently. The city lights outside have gone the colour of wine.
  ja: 路面電車がやさしく揺れる。窓の外の街明かりは、いつの間にかワインの色に変わっていた。
chara_pos 9 | 1
text 9 | | Jorvel | | | vo009_adv0101
  name.ja: ジョーヴェル
  en: Last stop, miss. Vesper. Mind the gap, and mind the dark.
  ja: 終点ですよ、お嬢さん。ヴェスパー。足元と、暗がりにお気をつけて。
text 9 | | Jorvel
  name.ja: ジョーヴェル
  en: (Another one who slept past her station. The lamps do love a sleeper.)
  ja: (また乗り過ごしのお客さんか。灯はいつだって眠り人が好きだ。)
start_sel_text
sel_text ask
  en: Where is Vesper?
  ja: ヴェスパーってどこですか？
sel_text back
  en: Please take me back.
  ja: 戻ってもらえませんか。
sel_label ask
set_parameter Pcurious | 1
text 9 | | Jorvel
  name.ja: ジョーヴェル
  en: Where the sun forgot to rise. You'll like it. Most do, eventually.
  ja: 太陽が昇るのを忘れた街です。気に入りますよ。みんな、いずれはね。
sel_label back
set_parameter Pcurious | 0
text 9 | | Jorvel
  name.ja: ジョーヴェル
  en: Back? Not until all seven lamps burn bright. Rules of the line.
  ja: 戻る？七つの灯がすべて明るく燃えるまでは無理です。路線の決まりでね。
end_sel
chara_off 0
bg BG_Street | 0.8
direction 5 | false
wait_direction 5
message
  en: Seven lamps hang over the street, and only one of them is lit.
  ja: 通りの上に七つのランプが吊るされている。灯っているのは、ひとつだけ。
if Pcurious | Equal | 1
message
  en: You count them twice, just to be sure. Curiosity has always been your weakness.
  ja: 念のため二度数えた。好奇心は昔からあなたの弱点だ。
else
message
  en: You want very much to be home, and the empty lamps seem to agree.
  ja: 早く家に帰りたい。空っぽのランプたちも、同じ気持ちのようだった。
endif
wait 0.5
play_se menu053
chara_pos 1 | 1
chara_face 1 | 表情_怒り
text 1 | | Aurend
  name.ja: オーレンド
  en: You. Yes, you, オナマエ. The theatre has waited all night for a stage manager.
  ja: 君だ。そう、オナマエ。劇場は一晩中、舞台監督を待っていたんだ。
text 1 | | Aurend
  name.ja: オーレンド
  en: Don't look so lost.\nLost people make terrible entrances.
  ja: そんなに迷子の顔をするな。\n迷子の登場は最悪だぞ。
chara_face 1 | 表情_笑顔
set_chara_bond 1 | 10 [bond_aurend_first]
wait_tap
chara_off 1
stop_bgm 1.0
