#include "battle_prep/widgets/music_info_modal_ui.h"

#include "net/response_cache.h"

namespace TAVRO::SceneQuest::UI {

COMPONENT(SceneQuest::UI::MusicInfoModalUI)

void MusicInfoModalUI::Initialize(int musicId, Action<> onClose) {
  onClosedAction = std::move(onClose);
  SetButtonListener(buttonClose, {this, &MusicInfoModalUI::Close});
  // The title is the music's own; the words below it are the dialog's fixed stand-in line.
  const auto music = Network::ResponseCache::GetMasterMusic(musicId);
  SetText(textMusicTitle, music ? music->title : "");
  SetText(textMusicInfo, "楽曲の紹介文テキストのテスト");
}

void MusicInfoModalUI::Open() {
  if (animation) animation->Play("Wid_In");
}

void MusicInfoModalUI::Close() {
  if (animation) animation->Play("Wid_Out");
  bClosed = true;
}

void MusicInfoModalUI::Update() {
  if (!bClosed || (animation && animation->isPlaying())) return;
  bClosed = false;
  if (onClosedAction) onClosedAction();
  Destroy(gameObject());
}

}  // namespace TAVRO::SceneQuest::UI
