# Corvash rings about a receipt that does not add up.
phone_start 2 | Corvash
  name.ja: コルヴァシュ
phone_text 2 | | | Quick question. Did the theatre buy forty yards of red velvet this week?
  ja: ちょっと聞きたい。今週、劇場で赤いビロードを四十ヤード買った？
phone_text 0 | | | Fenwyth said something about new curtains...
  ja: フェンウィスが新しい幕の話をしてたけど……
phone_text 2 | | | Then Fenwyth can explain it to the bank. I'll keep the receipt warm for him.
  ja: なら銀行への説明はフェンウィスに任せよう。領収書は温めておくよ。
phone_end
