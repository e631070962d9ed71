# Chapter 2, part 1: the second lamp, a shadow on the tram line, and a memory.
play_bgm bgm003
bg BG_Street | 0.8
direction 14 | false
message
  en: Rain on the seven lamps. The lit one hisses, but holds.
  ja: 七つのランプに雨が降る。灯ったひとつがじゅっと鳴いたが、消えなかった。
play_se menu057 | true
set_custom_chara Cshade | 9 | 1
chara_pos Cshade | 2
chara_color Cshade | 000000
set_chara_depth Cshade | 1
chara_on Cshade
chara_aura_on Cshade | 1
text Cshade | | ???
  name.ja: ？？？
  en: A new stage manager. How lovely. How brief.
  ja: 新しい舞台監督か。素敵だね。すぐいなくなるけど。
stop_se menu057
chara_aura_off Cshade
chara_off Cshade
end_direction 14
chara_pos 1 | 0
chara_pos 6 | 2
chara_on 6
chara_effect 6 | 2
text 6 | | Galdor
  name.ja: ガルドー
  en: Did you see that? Of course you did. Nobody ever believes me about the shadow.
  ja: 今の見たか？見たよな。影の話は誰も信じてくれないんだ。
pause_bgm 0.5
if Pcurious | Equal | 1
if_or Ptrust | Greater | 0
jump ask_lamp
endif
text 1 | | Aurend
  name.ja: オーレンド
  en: We will not speak of it tonight.
  ja: 今夜はその話はしない。
jump after_lamp
label ask_lamp
text 1 | | Aurend
  name.ja: オーレンド
  en: You want to know about the lamp. Then look, and remember it for me.
  ja: 灯のことが知りたいのか。なら見て、私の代わりに覚えておいてくれ。
item_on Item/SecondLamp | 0 | 0 | 0
wait_tap
item_off Item/SecondLamp
label after_lamp
unpause_bgm 0.5
exec_script main_02_01_memory
movie_play tram.mp4
job_bg job_lamplighter | BG_Theatre
still_on c002_1
still_text 1 | true | Aurend | | | vo001_adv0201
  name.ja: オーレンド
  en: Two lamps burning. Five to go. Keep close, オナマエ.
  ja: 灯はふたつ。あと五つだ。そばにいろ、オナマエ。
still_anim action_A | false
still_text 1 | false | Aurend
  name.ja: オーレンド
  en: And mind the wicks. They bite.
  ja: それと芯に気をつけろ。噛みつくぞ。
still_off
go_scene 2 | ev_lamplight
chara_off 0
direction 2
stop_bgm 1.0
