# Aurend's memory of the second keeper, played from chapter 2, part 1.
direction 11 | false
chara_pos 1 | 0
chara_on 1
text 1 | | Aurend
  name.ja: オーレンド
  en: (She taught me to trim a wick. "Slowly," she said, "a lamp remembers rough hands.")
  ja: (彼女は芯の切り方を教えてくれた。「ゆっくりね。灯は乱暴な手を覚えているから」)
end_direction 11
