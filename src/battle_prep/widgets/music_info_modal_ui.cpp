#include "battle_prep/widgets/music_info_modal_ui.h"

#include "net/response_cache.h"

namespace TAVRO::SceneQuest::UI {

COMPONENT(SceneQuest::UI::MusicInfoModalUI)

void MusicInfoModalUI::Initialize(int musicId, Action<> onClose) {
  onClosedAction = std::move(onClose);
  SetButtonListener(buttonClose, {this, &MusicInfoModalUI::Close}, true);
  // The music's own title and introduction, from the master data: the template's stand-in line
  // is a developer's test text, which no player should read.
  const auto music = Network::ResponseCache::GetMasterMusic(musicId);
  SetText(textMusicTitle, music ? music->title : "");
  SetText(textMusicInfo, music ? music->introduction : "");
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
