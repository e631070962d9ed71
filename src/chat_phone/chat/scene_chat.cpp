#include "chat_phone/chat/scene_chat.h"

#include "chat_phone/chat/header_view_controller.h"
#include "chat_phone/chat/room/room.h"
#include "chat_phone/chat/sequence/chat_sequences.h"
#include "chat_phone/chat/top/top_view_controller.h"
#include "chat_phone/entry.h"
#include "core/app/app_scene_manager.h"
#include "data/communication/chat_data_manager.h"
#include "net/api/character.h"
#include "scenario/play_setting.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::SceneChat {

using SceneHome::App::AppSceneManager;

COMPONENT(::TAVRO::SceneChat::SceneChat)

int SceneChat::PlayStartCollectionId = 0;

void OpenChatApp() { AppSceneManager::LoadAppScene(SceneId::SceneChat); }

void PlayChat(int collectionId) {
  SceneChat::PlayStartCollectionId = collectionId;
  OpenChatApp();
}

Step SceneChat::CharacterGetChat() {
  if (!Data::ChatDataManager::IsNeedApi()) co_return;
  // The reply's chat record stores itself in the chat store.
  co_await New<Network::Api::CharacterGetChat>()->Send(false);
}

Step SceneChat::Prepare() {
  const Ref<SceneChat> self = this;
  co_await CharacterGetChat();
  topObj->Prepare();
  roomObj->gameObject()->SetActive(false);
  advMenu->gameObject()->SetActive(false);
  advMenu->IsDisableSkip = true;
  auto manager = New<Sequence::SequenceManager>();
  sequenceManager = manager;
  manager->Start(this);
  PlayStartCollectionId = 0;
}

StepOf<std::string> SceneChat::OpenHistory(int roomId) {
  const Ref<SceneChat> self = this;
  const Ref<Chat::Room::History::HistoryListViewController> list = roomObj->HistoryVC();
  // The chat's own controls make way for the list.
  advMenu->gameObject()->SetActive(false);
  historyPicked = 0;
  const Action<> close = {this, [this] {
                            roomObj->HistoryVC()->IsCloseReq = true;
                            Common::Loading::LoadingManager::SetTouchBlock(true);
                          }};
  header->SetHistory(roomId, close);
  list->OnClickHistoryItem = {this, [this](int collectionId) {
                                historyPicked = collectionId;
                                roomObj->HistoryVC()->IsCloseReq = true;
                                Common::Loading::LoadingManager::SetTouchBlock(true);
                              }};
  co_await list->Open(roomId);
  advMenu->gameObject()->SetActive(true);
  if (historyPicked == 0) co_return std::string();
  co_return Network::Response::Chat::GetScenarioCode(historyPicked).value_or("");
}

Step SceneChat::CloseHistory() {
  const Ref<SceneChat> self = this;
  co_await roomObj->HistoryVC()->Close();
  Common::Loading::LoadingManager::SetTouchBlock(false);
}

Step SceneChat::InterrputBeforePrepare() {
  if (CurrentPlaySetting) {
    bAdvPauseOld = CurrentPlaySetting->IsPause();
    CurrentPlaySetting->SetPause(true);
  }
  co_return;
}

Step SceneChat::Resume() {
  if (CurrentPlaySetting) CurrentPlaySetting->SetPause(bAdvPauseOld);
  co_return;
}

}  // namespace TAVRO::SceneChat
