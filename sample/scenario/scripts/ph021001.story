# The tutorial call: Corvash rings on the first evening, about the theatre's books.
play_bgm bgm003
chara_pos 2 | 1
phone_start 2 | Corvash
  name.ja: コルヴァシュ
phone_text 2 | | | Stage manager? Corvash, box office. Don't hang up, calls cost me a fortune.
  ja: 舞台監督？ 切符売り場のコルヴァシュだ。切らないでくれよ、電話代は高いんだ。
phone_text 2 | | | The theatre owes everyone in Vesper. I'd like you to know that before Aurend tells you otherwise.
  ja: この劇場はヴェスパー中に借金がある。オーレンドに別のことを言われる前に、知っておいてほしくてね。
start_sel_text
sel_text help
  en: How can I help?
  ja: 何か手伝えることは？
sel_text later
  en: Can we talk tomorrow?
  ja: 明日話せない？
sel_label help
phone_text 2 | | | Sell tickets. Smile. Count the change twice. オナマエ, you're hired twice over.
  ja: 切符を売る。笑う。お釣りは二回数える。オナマエ、君は二重に採用だ。
sel_label later
phone_text 2 | | | Tomorrow, then. I'll put it on your tab.
  ja: じゃあ明日。ツケにしておくよ。
end_sel
phone_end
message
  en: The line clicks off. Somewhere, a coin drops into a very full jar.
  ja: 通話が切れた。どこかで、満杯の瓶に硬貨が一枚落ちる音がした。
