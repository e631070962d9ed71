# The opening of the Spring Picnic's re-run: blossoms on the park path.
bg BG_Street | 0.8
message
  en: Blossoms drift over the park path. Someone has spread a blanket under the tallest tree.
  ja: 公園の小道に花びらが舞う。いちばん高い木の下に、誰かが敷物を広げている。
go_scene 2 | ev208
