#include "chat_phone/chat/scene_chat.h"

#include "chat_phone/chat/header_view_controller.h"
#include "chat_phone/chat/room/room.h"
#include "chat_phone/chat/sequence/chat_sequences.h"
#include "chat_phone/chat/top/top_view_controller.h"
#include "chat_phone/entry.h"
#include "content/localize/localize_manager.h"
#include "core/app/app_scene_manager.h"
#include "core/input/back_button_manager.h"
#include "core/input/event_system_instance.h"
#include "core/notice/notice_wid_manager.h"
#include "core/scene/scene_manager.h"
#include "data/communication/chat_data_manager.h"
#include "data/dressup/dressup_set_manager.h"
#include "data/service/target_access_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "home/entry.h"
#include "net/api/character.h"
#include "net/network_manager.h"
#include "net/response_cache.h"
#include "scenario/play_setting.h"
#include "title/tutorial/tutorial_arrow.h"
#include "title/tutorial/tutorial_message.h"
#include "ui_common/how_to_get/modal_how_to_get_reward.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::SceneChat {

using Network::TutorialType;
using SceneHome::App::AppSceneManager;
using Tutorial::TutorialManager;
using Tutorial::TutorialStep;

namespace {

/// The room and the chat that the first run reads.
constexpr int kTutorialRoomId = 8;
constexpr float kBondsHighlightSeconds = 1;
/// Below the row's centre, where the arrow points from.
constexpr float kArrowOffsetY = -40;

template <class Matches>
void MoveToFront(std::vector<Shared<Network::Response::Chat::TimelineList>>& rooms,
                 Matches matches) {
  const auto found = std::ranges::find_if(rooms, matches);
  if (found != rooms.end()) std::rotate(rooms.begin(), found, std::next(found));
}

/// One line of the lesson, which stays until the player taps.
Step ShowUntilTap(Ref<Tutorial::Message> message, std::string key) {
  co_await message->Open(Localize::LocalizeManager::Get(key));
  co_await message->WaitTap();
}

/// Picks the chat each room reads next, on the stored record; gives every pick, in room order.
/// A room not started takes `wanted` when it holds it, else its first unread chat. A room read up
/// to its current chat moves on to the next unread one, or to `wanted` when that is unread. A pick
/// equal to the room's current chat is given too: the server is told where each picked room
/// stands, whatever it held before.
std::vector<int> ChooseCurrentChats(Network::Response::Chat& chat, int wanted) {
  std::vector<int> changed;
  for (const auto& room : chat.timeline_list) {
    const int next = room->GetLastChatId();
    const auto current = room->GetChat(room->current_collection_id);
    int picked = 0;
    if (room->current_collection_id == 0 && !room->chat.empty()) {
      picked = wanted > 0 && room->IsInclude(wanted) ? wanted : next;
    } else if (wanted < 1) {
      if (room->IsAlreadyRead() || (current && current->is_clear == 1)) picked = next;
    } else if (room->status == 0 || (current && current->is_clear == 1)) {
      const auto chosen = room->GetChat(wanted);
      if (chosen && chosen->is_clear == 0) picked = wanted;
    }
    if (picked <= 0) continue;
    room->current_collection_id = picked;
    changed.push_back(picked);
  }
  return changed;
}

}  // namespace

const std::string_view SceneChat::kTutorialScenarioCode = "ch082001";

COMPONENT(::TAVRO::SceneChat::SceneChat)

int SceneChat::PlayStartCollectionId = 0;

void OpenChatApp() { AppSceneManager::LoadAppScene(SceneId::SceneChat); }

void PlayChat(int collectionId) {
  SetStartCollectionId(collectionId);
  OpenChatApp();
}

void SetStartCollectionId(int collectionId) { SceneChat::PlayStartCollectionId = collectionId; }

bool SceneChat::IsChatTutorial() {
  return TutorialManager::IsTutorial(TutorialType::Prologue, TutorialStep::HomeChat) ||
         TutorialManager::IsTutorial(TutorialType::Prologue, TutorialStep::InChat);
}

Step SceneChat::FetchChat() {
  using Network::NetworkManager;
  if (Data::ChatDataManager::Chat() && !Data::ChatDataManager::IsNeedApi()) co_return;
  // The home's badge refresh may have asked already: its reply stores the record as well.
  if (NetworkManager::ExistQueue<Network::Api::CharacterGetChat>()) {
    co_await While([] { return NetworkManager::ExistQueue<Network::Api::CharacterGetChat>(); });
    co_return;
  }
  // The reply's chat record stores itself in the chat store.
  co_await New<Network::Api::CharacterGetChat>()->Send(false);
}

Step SceneChat::CharacterGetChat() {
  using Common::Loading::LoadingManager;
  using Localize::LocalizeManager;
  LoadingManager::SetProgressText(LocalizeManager::Get("LOADING_TEXT_CHAT_GETCHAT"));
  co_await FetchChat();
  Data::TargetAccessManager::Send(Network::SceneType::Chat, 0);
  LoadingManager::AddProgressCount();
  if (const auto chat = Data::ChatDataManager::Chat(); chat && !chat->timeline_list.IsNull()) {
    const std::vector<int> changed = ChooseCurrentChats(*chat, PlayStartCollectionId);
    if (!changed.empty()) {
      LoadingManager::SetProgressText(LocalizeManager::Get("LOADING_TEXT_CHAT_SETCURRENT"));
      auto request = New<Network::Api::CharacterSetCurrentChat>();
      for (const int id : changed) request->post_data.colllection.push_back({id});
      co_await request->Send(Network::QueueType::Less);
      co_await New<Network::Api::CharacterGetChat>()->Send(Network::QueueType::Less);
    }
  }
  LoadingManager::AddProgressCount();
  const auto chat = Data::ChatDataManager::Chat();
  if (!chat || chat->timeline_list.IsNull()) co_return;
  // A lesson's room comes first, the others keep their order.
  std::vector<Shared<Network::Response::Chat::TimelineList>>& rooms = chat->timeline_list.items();
  if (IsChatTutorial()) {
    MoveToFront(rooms, [](const auto& room) { return room->id == kTutorialRoomId; });
  }
  if (IsPeekChatTutorial()) {
    MoveToFront(rooms, [](const auto& room) {
      const auto master = Network::ResponseCache::Tables().GetSnsRoom(room->id);
      return !room->chat.empty() && master && master->IsNozoki();
    });
  }
}

bool SceneChat::IsHaveCollection(int collectionId) {
  const auto chat = Data::ChatDataManager::Chat();
  if (!chat) return false;
  for (const auto& room : chat->history_list) {
    if (const auto row =
            room->chat.Find([&](const auto& entry) { return entry->id == collectionId; }))
      return row->is_get != 0;
  }
  return false;
}

std::string SceneChat::BgmPath() const { return Data::DressupSetManager::GetBgmPathByHomeChara(); }

bool SceneChat::IsPeekChatTutorial() {
  return TutorialManager::IsTutorial(TutorialType::PeekChat, TutorialStep::Start);
}

// The chat app leaves the back key to the player as soon as the prologue is done, whatever the
// other lessons say; only the lesson of peeking holds it until the next screen's own action. The
// action is not pushed twice: the app takes only one copy off the stack when it goes, and the copy
// left behind would swallow the next back press.
void SceneChat::OnEnable() {
  const std::vector<Action<>>& stack = BackButtonManager::backActions();
  const bool isOnTop = !stack.empty() && stack.back() == BackAction();
  if (!TutorialManager::IsTutorialLess(TutorialType::Prologue, TutorialStep::TeamEdit2) &&
      !isOnTop) {
    BackButtonManager::SetBackAction(BackAction());
  }
  if (TutorialManager::IsTutorialLess(TutorialType::PeekChat, TutorialStep::TeamEdit2)) {
    BackButtonManager::BackStop(true);
  }
}

// The scenario player keeps no shared step host: each play makes its own and destroys it as its
// step ends. Stopping the screens ends the talk's play, and with it the host of a chat that was
// still being read, so there is nothing more to destroy here.
void SceneChat::OnDestroy() {
  AppSceneBase::OnDestroy();
  if (sequenceManager) sequenceManager->Stop();
}

Step SceneChat::PeekChatTutorial(Ref<Chat::Top::ItemViewController> row) {
  const Ref<SceneChat> self = this;
  NoticeWidManager::SetEnableNoticeToast(false);
  EventSystemInstance::SetEnabled(false);
  TutorialManager::CreateFilter();
  auto message = TutorialManager::CreateMessage();
  for (const char* key :
       {"TUTORIAL_MESSAGE_23_23_1", "TUTORIAL_MESSAGE_23_23_2", "TUTORIAL_MESSAGE_23_23_3"}) {
    co_await ShowUntilTap(message, key);
  }
  co_await message->Close();
  TutorialManager::RemoveAll();
  // The mark that tells a room the player only looks into.
  if (row && row->TransNozoki()) TutorialManager::CreateFilter({row->TransNozoki()});
  co_await Seconds(kBondsHighlightSeconds);
  message = TutorialManager::CreateMessage();
  message->SetPos(ToInt(Tutorial::Message::Position::Bottom));
  for (const char* key :
       {"TUTORIAL_MESSAGE_23_23_5", "TUTORIAL_MESSAGE_23_23_6", "TUTORIAL_MESSAGE_23_23_7",
        "TUTORIAL_MESSAGE_23_23_8", "TUTORIAL_MESSAGE_23_23_9"}) {
    co_await ShowUntilTap(message, key);
  }
  co_await message->Close();
  if (row) {
    TutorialManager::CreateArrowAndFilter(row->TransTutorialMask(), 0, 0);
    if (const Ref<Tutorial::Arrow> arrow = TutorialManager::CreateArrow()) {
      arrow->SetDir(ToInt(Tutorial::Arrow::ArrowDir::TopRight));
      arrow->SetPos(row->TransTutorialMask(), 0, kArrowOffsetY);
    }
    EventSystemInstance::SetEnabled(true);
    while (!IsSelectChat) co_await NextFrame();
  }
  EventSystemInstance::SetEnabled(true);
  TutorialManager::RemoveAll();
  TutorialManager::SetTutorialStep(TutorialType::PeekChat, TutorialStep::End, true);
}

Step SceneChat::Intro() {
  const Ref<SceneChat> self = this;
  if (!IsChatTutorial()) {
    if (const auto peek = topObj->GetNozokiObj(); peek && IsPeekChatTutorial()) {
      co_await PeekChatTutorial(peek);
    }
    co_return;
  }
  const Ref<Chat::Top::ItemViewController> row =
      topObj->GetItemByScenarioCode(std::string(kTutorialScenarioCode));
  if (!row) co_return;
  NoticeWidManager::SetEnableNoticeToast(false);
  EventSystemInstance::SetEnabled(false);
  TutorialManager::CreateFilter();
  const auto message = TutorialManager::CreateMessage();
  for (const char* key : {"TUTORIAL_MESSAGE_CHAT_0", "TUTORIAL_MESSAGE_CHAT_1"}) {
    co_await ShowUntilTap(message, key);
  }
  // The bond gauges of the rooms light up while the lesson tells what reading brings.
  TutorialManager::CreateFilter(topObj->GetBondsTransforms());
  co_await Seconds(kBondsHighlightSeconds);
  for (const char* key :
       {"TUTORIAL_MESSAGE_CHAT_2", "TUTORIAL_MESSAGE_CHAT_3", "TUTORIAL_MESSAGE_CHAT_4"}) {
    co_await ShowUntilTap(message, key);
  }
  co_await message->Close();
  // Only the tutorial room can be tapped now.
  if (row) {
    TutorialManager::CreateArrowAndFilter(row->TransTutorialMask(), 0, 0);
    if (const Ref<Tutorial::Arrow> arrow = TutorialManager::CreateArrow()) {
      arrow->SetDir(ToInt(Tutorial::Arrow::ArrowDir::TopRight));
      arrow->SetPos(row->TransTutorialMask(), 0, kArrowOffsetY);
    }
    co_await NextFrame();
    IsTutorialSelectable = true;
    EventSystemInstance::SetEnabled(true);
    while (!IsSelectChat) co_await NextFrame();
  }
  EventSystemInstance::SetEnabled(true);
  TutorialManager::RemoveAll();
  TutorialManager::SetTutorialStep(TutorialType::Prologue, TutorialStep::InChat, true);
}

Step SceneChat::Prepare() {
  const Ref<SceneChat> self = this;
  co_await CharacterGetChat();
  topObj->Prepare();
  roomObj->SetHeader(header);
  // A lesson starts on the room list, whatever chat the app was asked to open. The first-run
  // lesson runs again while its chat is being read (InChat): a chat opened straight away would
  // leave its filter and arrow over a room list that is not shown, waiting for a tap on a room
  // that cannot come, so that step starts on the list too.
  if (IsChatTutorial() || (IsPeekChatTutorial() && topObj->GetNozokiObj())) {
    PlayStartCollectionId = 0;
  }
  co_await StartSequences(0, nullptr, false);
  PlayStartCollectionId = 0;
}

Step SceneChat::StartSequences(Util::Sequence::SequenceNumber seq,
                               Shared<Util::Sequence::SequenceOptionBase> option, bool restoring) {
  const Ref<SceneChat> self = this;
  roomObj->gameObject()->SetActive(false);
  advMenu->gameObject()->SetActive(false);
  advMenu->IsDisableSkip = true;
  auto manager = New<Sequence::SequenceManager>();
  sequenceManager = manager;
  if (restoring) {
    manager->Start(this, seq, option);
  } else {
    manager->Start(this);
  }
  if (manager->CurrentSequence == ToInt(Sequence::Sequence::RoomList)) co_return;
  const auto opened = MakeShared<bool>(false);
  roomObj->DidOpen = {this, [opened] { *opened = true; }};
  // A talk that falls back to the room list never opens its room.
  while (self && !*opened && manager->CurrentSequence != ToInt(Sequence::Sequence::RoomList)) {
    co_await NextFrame();
  }
}

Step SceneChat::Restore(Shared<SceneHome::RestoreSceneStateBase> option) {
  const Ref<SceneChat> self = this;
  co_await AppSceneBase::Restore(option);
  const auto restored = option.As<SceneState>();
  if (!restored) {
    co_await Prepare();
    co_return;
  }
  co_await CharacterGetChat();
  if (!self) co_return;
  topObj->Prepare();
  roomObj->SetHeader(header);
  // The rows were built again: the record names the new row of its room.
  const Ref<Chat::Top::ItemViewController> row = topObj->GetItemByRoomId(restored->roomId);
  if (const auto talk = restored->sequenceOption.As<Sequence::OptionTalk>()) {
    talk->topItemVC = row;
    talk->bRestoreScene = true;
  } else if (const auto history = restored->sequenceOption.As<Sequence::OptionHistory>()) {
    history->prevTopItemVC = row;
    history->bRestoreScene = true;
  }
  co_await StartSequences(restored->seq, restored->sequenceOption, true);
  if (!self || !sequenceManager) co_return;
  const auto& current = sequenceManager->CurrentSeqObj();
  if (const auto talk = current.As<Sequence::SequenceTalk>()) {
    StartCoroutine(talk->ViewHistory(false));
  } else if (const auto history = current.As<Sequence::SequenceHistory>()) {
    StartCoroutine(history->ViewHistory());
  } else {
    // Back on the room list no past chats open: waiting for them would hold the app for ever.
    co_return;
  }
  const Ref<Chat::Room::History::HistoryListViewController> list = roomObj->HistoryVC();
  while (self && list && !list->IsOpened()) co_await NextFrame();
}

StepOf<std::string> SceneChat::OpenHistory(int roomId) {
  const Ref<SceneChat> self = this;
  const Ref<Chat::Room::History::HistoryListViewController> list = roomObj->HistoryVC();
  // The chat's own controls make way for the list.
  advMenu->BeforeShare();
  historyPicked = 0;
  list->modalParent = goChatRoot->transform();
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
  co_await list->Open(roomId, roomObj->AnmInOutHistory());
  // The app may have been unloaded while the list was up.
  if (!self) co_return std::string();
  // A pick closes the list too: its back action goes with it. Left on the stack, the next back
  // press would ask the closed list to close and put up a touch block that nothing takes down.
  BackButtonManager::DelItemBackAction(close);
  advMenu->AfterShare();
  if (historyPicked == 0) co_return std::string();
  co_return Network::Response::Chat::GetScenarioCode(historyPicked).value_or("");
}

Step SceneChat::CloseHistory() {
  const Ref<SceneChat> self = this;
  co_await roomObj->HistoryVC()->Close(roomObj->AnmInOutHistory());
  Common::Loading::LoadingManager::SetTouchBlock(false);
}

Step SceneChat::InterrputBeforePrepare() {
  if (CurrentPlaySetting) {
    bAdvPauseOld = CurrentPlaySetting->IsPause();
    CurrentPlaySetting->SetPause(true);
  }
  co_return;
}

namespace {

/// The dialogs of the dialog service that are open, each shown or hidden, from the last opened.
void SetOpenDialogsShown(bool shown) {
  std::vector<Ref<GameObject>>& dialogs = TAVRO::Modal::ModalManager::ObjectList();
  for (auto dialog = dialogs.rbegin(); dialog != dialogs.rend(); ++dialog)
    if (*dialog) (*dialog)->SetActive(shown);
}

}  // namespace

// The chat has no cameras of its own to switch off: it is drawn by the shared interface camera,
// and hiding its root takes it off the screen.
Step SceneChat::Interrput() {
  co_await AppSceneBase::Interrput();
  SetOpenDialogsShown(false);
  goChatRoot->SetActive(false);
}

Step SceneChat::Release() {
  co_await AppSceneBase::Release();
  NoticeWidManager::SetEnableNoticeToast(true);
}

Step SceneChat::Resume() {
  const Ref<SceneChat> self = this;
  // The app above may have given the player a chat: the open list of past chats shows it.
  if (const Ref<Chat::Room::History::HistoryListViewController> list = roomObj->HistoryVC();
      list->gameObject()->activeSelf()) {
    if (Data::ChatDataManager::IsNeedApi()) {
      co_await New<Network::Api::CharacterGetChat>()->Send(false);
    }
    list->UpdateList();
    // A how-to-get dialog of a chat the player now has has done its work.
    for (const Ref<Modal::ModalHowToGetReward>& dialog :
         goChatRoot->GetComponentsInChildren<Modal::ModalHowToGetReward>(true)) {
      if (IsHaveCollection(dialog->CollectionId())) Destroy(dialog->gameObject());
    }
  }
  co_await AppSceneBase::Resume();
  if (!self) co_return;
  if (CurrentPlaySetting) {
    CurrentPlaySetting->SetPause(bAdvPauseOld);
    // A room is open: the app above must not have handed it toasts or the quick-launch bar.
    NoticeWidManager::SetEnableNoticeToast(false);
    Home::SetLauncherEnable(false);
  }
  goChatRoot->SetActive(true);
  OrbisUtil::Scene::SceneManager::SetCamera();
  SetOpenDialogsShown(true);
}

}  // namespace TAVRO::SceneChat
