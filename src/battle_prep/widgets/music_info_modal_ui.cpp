#include "battle_prep/widgets/music_info_modal_ui.h"

#include "content/localize/localize_manager.h"
#include "net/response_cache.h"

namespace TAVRO::SceneQuest::UI {

COMPONENT(SceneQuest::UI::MusicInfoModalUI)

void MusicInfoModalUI::Initialize(int musicId, Action<> onClose) {
  onClosedAction = std::move(onClose);
  SetButtonListener(buttonClose, {this, &MusicInfoModalUI::Close});
  // The title is the music's own. The words below it are the dialog's one stand-in line, in the
  // player's language as every other screen is: a fixed Japanese line would be unreadable in
  // English.
  const auto music = Network::ResponseCache::GetMasterMusic(musicId);
  SetText(textMusicTitle, music ? music->title : "");
  SetText(textMusicInfo, Localize::LocalizeManager::Get("QUEST_MUSIC_INFO_MODAL_TEXT"));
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
