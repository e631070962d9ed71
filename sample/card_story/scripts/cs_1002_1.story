# Corvash's card story 1: a ticket punched twice.
play_bgm bgm001
bg BG_Tram | 1.0
message
  en: The conductor's punch clicks twice on the same ticket.
  ja: 車掌のパンチが、同じ切符を二度鳴らした。
text 2 | | Corvash
  name.ja: コルヴァシュ
  en: Two holes. One for the ride, one for the way back. I decide who gets the second.
  ja: 穴が二つ。行きの分と、帰りの分。二つ目を誰にやるかは俺が決める。
