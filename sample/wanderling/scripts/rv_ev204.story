# The opening of the Rose Garden Tea's re-run: the garden opens its gate again.
bg BG_Street | 0.8
message
  en: The rose garden opens its gate again. Somewhere inside, a kettle is already singing.
  ja: 薔薇園の門がふたたび開く。奥のどこかで、もうやかんが歌っている。
message
  en: The tea party is back, for a little while.
  ja: お茶会が帰ってきた。ほんのしばらくのあいだだけ。
go_scene 2 | ev204
