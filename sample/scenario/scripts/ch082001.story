# The tutorial chat: Hesket writes on the first night, half asleep.
sns_start Hesket | 0
  name.ja: ヘスケット
sns_add_user 7 | CharaIcon/icon_chara_ch007
sns_read_speed 7 | 1
sns_separator
  en: Tonight
  ja: 今夜
sns_text 7 | | Hesket | zzz… oh. you're the new one.
  name.ja: ヘスケット
  ja: zzz… あ。新しい人だ。
sns_text 7 | | Hesket | the lamps told me you'd come. they tell me a lot, when I nap.
  name.ja: ヘスケット
  ja: 灯が君が来るって言ってた。昼寝してると、いろいろ教えてくれるんだ。
sns_stamp 7 | | Hesket | Stamp/sleepy
  name.ja: ヘスケット
start_sel_text
sel_text lamps
  en: The lamps talk?
  ja: 灯がしゃべるの？
sel_text sleep
  en: Go back to sleep, Hesket.
  ja: もう寝なよ、ヘスケット。
sel_label lamps
sns_text 7 | | Hesket | only the lit one. it hums. you'll hear it too, eventually.
  name.ja: ヘスケット
  ja: 灯ってるのだけね。ハミングするんだ。君もそのうち聞こえるよ。
sel_label sleep
sns_text 7 | | Hesket | ok. good night, オナマエ. dream of the second lamp.
  name.ja: ヘスケット
  ja: うん。おやすみ、オナマエ。二つ目の灯の夢を見てね。
end_sel
sns_readed 7
sns_end
