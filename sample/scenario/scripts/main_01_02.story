# Chapter 1, part 2: the theatre, and a choice that costs a little starlight.
play_bgm bgm002
bg BG_Theatre | 1.0
chara_pos 1 | 0
chara_pos 6 | 2
text 1 | | Aurend
  name.ja: オーレンド
  en: This is the Lantern Theatre. Every dance here feeds a lamp.
  ja: ここがランタン劇場だ。ここで踊るたび、灯がひとつ満たされる。
chara_motion 6 | 表情_笑顔
chara_effect 6 | 5
text 6 | | Galdor
  name.ja: ガルドー
  en: And every rehearsal feeds me. Welcome! There is soup.
  ja: そしてリハーサルのたびに俺が満たされる。ようこそ！スープがあるぞ。
text_2character 1 | 6 | Aurend & Galdor
  name.ja: オーレンドとガルドー
  en: Welcome to the company.
  ja: 一座へようこそ。
start_sel_text
sel_text soup
  en: I'd love some soup.
  ja: スープ、いただきます。
sel_condition I1 | 300
sel_text box [main_01_02_box_seat]
  en: Buy a box seat for tonight's show.
  ja: 今夜の公演のボックス席を買う。
sel_label soup
text 6 | | Galdor
  name.ja: ガルドー
  en: A woman of taste! Pumpkin, with a little smoke.
  ja: わかってるね！かぼちゃのスープ、ほんのり燻製風味だ。
sel_label box
chara_effect 1 | 2
direction 9 | false | | F5C66B
text 1 | | Aurend
  name.ja: オーレンド
  en: The best seat in the house. You will see every mistake I don't make.
  ja: 劇場で一番の席だ。私が一度もしない失敗を、全部見届けるといい。
end_direction 9
still_on c001_1
still_text 1 | true | Aurend
  name.ja: オーレンド
  en: Watch closely. I only do this properly once a night.
  ja: よく見ていろ。本気でやるのは一晩に一度だけだ。
still_anim_end_loop
still_off
end_sel
end_direction 0
chara_off 0
direction 23
message
  en: Somewhere above the stage, a second lamp flickers, thinking about it.
  ja: 舞台の上のどこかで、二つ目のランプが迷うように瞬いた。
bg_switch BG_Street
message
  en: Outside, the street has not moved an inch. The lit lamp looks a little brighter.
  ja: 外の通りは少しも変わっていない。灯ったランプが、ほんの少し明るく見えた。
direction 2
stop_bgm 1.0
