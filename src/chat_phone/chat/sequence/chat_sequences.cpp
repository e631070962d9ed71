#include "chat_phone/chat/sequence/chat_sequences.h"

#include "chat_phone/bonds/bonds_list_toggle.h"
#include "chat_phone/chat/header_view_controller.h"
#include "chat_phone/chat/room/input_form.h"
#include "chat_phone/chat/room/room.h"
#include "chat_phone/chat/top/top_view_controller.h"
#include "content/localize/localize_manager.h"
#include "core/input/back_button_manager.h"
#include "core/notice/notice_wid_manager.h"
#include "data/communication/chat_data_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "home/entry.h"
#include "net/api/character.h"
#include "net/api/scenario.h"
#include "net/response_cache.h"
#include "scenario/manager.h"
#include "scenario/menu/menu_manager.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::SceneChat::Sequence {
namespace {

using Common::Loading::LoadingManager;
using OrbisUtil::Scene::SceneManager;
using SceneHome::UI::NoticeWid::NoticeWidManager;
using Util::Sequence::SequenceNumber;
using Util::Sequence::SequenceOptionBase;

Step SetCurrentChat(int collectionId) {
  auto request = New<Network::Api::CharacterSetCurrentChat>();
  request->post_data.collection_id = collectionId;
  co_await request->Send(false);
}

/// Steps of the loading bar while a room opens: its current chat is set, then the room comes in.
constexpr int kTalkProgressMax = 3;
constexpr int kHistoryProgressMax = 2;
/// The timeline comes back in this long when the past-chat list closes without a pick.
constexpr float kTimelineFadeSeconds = 0.25f;

/// The prologue is not past its chat: the tutorial leads, and the ways out are shut.
bool IsFirstRun() {
  return Tutorial::TutorialManager::IsTutorialLess(Network::TutorialType::Prologue,
                                                   Tutorial::TutorialStep::InChat);
}

/// Waits for ever: the manager stops the step when it switches.
Step UntilSwitched() {
  while (true) co_await NextFrame();
}

/// Starts that way out of a chat unless one already runs: the back key, the back button and the
/// header's home and previous-app buttons may all come in one frame, and two ways out at once
/// would each close the room under the other.
template <class Seq>
void LeaveOnce(Seq& seq, bool& bLeaving, Step (Seq::*way)()) {
  if (bLeaving) return;
  bLeaving = true;
  SceneManager::StartCoroutineByInstance((seq.*way)());
}

}  // namespace

void SequenceManager::SetSeq() {
  Register<SequenceRoomList>(Sequence::RoomList);
  Register<SequenceTalk>(Sequence::Talk);
  Register<SequenceHistory>(Sequence::History);
}

void SequenceManager::Start(const Ref<SceneChat>& owner) {
  SetSeq();
  const Ref<Chat::Top::ItemViewController> row =
      SceneChat::PlayStartCollectionId > 0 && owner->topObj
          ? owner->topObj->GetItem(SceneChat::PlayStartCollectionId)
          : nullptr;
  if (!row) {
    SequenceManagerBase::Start(owner, Sequence::RoomList, nullptr);
    return;
  }
  auto option = MakeShared<OptionTalk>();
  option->scenarioCode = row->ScenarioCode;
  option->topItemVC = row;
  SequenceManagerBase::Start(owner, Sequence::Talk, option);
}

void SequenceManager::Start(const Ref<SceneChat>& owner, SequenceNumber seq,
                            const Shared<SequenceOptionBase>& given) {
  SetSeq();
  SequenceManagerBase::Start(owner, seq, given);
}

void SequenceManager::Execute(SequenceNumber seq, const Shared<SequenceOptionBase>& given) {
  if (const Ref<SceneChat> owner = scene) {
    owner->state->seq = seq.value;
    owner->state->sequenceOption = given;
  }
  SequenceManagerBase::Execute(seq, given);
}

Step SequenceRoomList::Execute() {
  // The list is where the app offers its way to other apps; a room takes it away again.
  NoticeWidManager::SetEnableNoticeToast(true);
  Home::SetLauncherEnable(true);
  // A room that never opened never closed either, so its WillClose never ran: the list it faded
  // away and the list's header come back here, or the player would stand on an empty screen under
  // a talk's header.
  if (scene->topObj->IsFadedOut()) {
    scene->topObj->FadeIn();
    scene->header->SetTop();
  }
  scene->topObj->OnPlayAdv = {this, &SequenceRoomList::OnRoom};
  if (!IsFirstRun()) {
    scene->header->OnPrevApp = {scene, &SceneChat::SetReturnPrevApp};
    scene->header->OnHome = {scene, &SceneChat::SetReturnHome};
    scene->header->OnAllRead = {this,
                                [this] { SceneManager::StartCoroutineByInstance(OnAllRead()); }};
    scene->header->SetOnBondsList(
        {this, [this] { SceneManager::StartCoroutineByInstance(ViewBondsList()); }});
    SetTouchEnable(true);
  }
  co_await UntilSwitched();
}

void SequenceRoomList::Exit() {
  Home::SetLauncherEnable(false);
  SetTouchEnable(false);
  if (!scene) return;
  scene->topObj->OnPlayAdv = nullptr;
  scene->header->OnPrevApp = nullptr;
  scene->header->OnHome = nullptr;
  scene->header->OnAllRead = nullptr;
  scene->header->SetOnBondsList(nullptr);
}

Step SequenceRoomList::ViewBondsList() {
  const Ref<SequenceRoomList> self = this;
  co_await Chat::ToggleBondsList(scene->topObj->BondsList(), scene->header->BondsListButton());
}

Step SequenceRoomList::OnAllRead() {
  const Ref<SequenceRoomList> self = this;
  const auto chat = Data::ChatDataManager::Chat();
  if (!chat) co_return;
  auto request = New<Network::Api::ScenarioSkip>();
  for (const auto& room : chat->timeline_list) {
    for (const auto& entry : room->chat) {
      if (entry->is_clear != 0 || entry->is_skip != 0) continue;
      if (const auto master = Network::ResponseCache::Tables().GetChat(entry->id)) {
        request->post_data.scenario.push_back({master->scenario_id});
      }
    }
  }
  if (request->post_data.scenario.empty()) co_return;
  LoadingManager::SetSimpleLoading(true);
  // The reply's chat record replaces the stored one.
  co_await request->Send(false);
  if (scene) scene->topObj->InitItem();
  LoadingManager::SetSimpleLoading(false);
}

void SequenceRoomList::OnRoom(Ref<Chat::Top::ItemViewController> row) {
  // A room with no chat to play, none given yet or none in the master data, has nothing to open.
  // Opened, it would show an empty room, and leaving it would mark the room as started though
  // nothing was read: its badge would count one chat fewer than it has unread.
  if (row->ScenarioCode.empty()) return;
  // In the first run only the tutorial room opens, once the tutorial points at it.
  if (IsFirstRun() &&
      (!scene->IsTutorialSelectable || row->ScenarioCode != SceneChat::kTutorialScenarioCode)) {
    return;
  }
  scene->IsSelectChat = true;
  auto option = MakeShared<OptionTalk>();
  option->scenarioCode = row->ScenarioCode;
  option->topItemVC = row;
  SetTouchEnable(false);
  NextSeq(Sequence::Talk, option);
}

Step SequenceTalk::Execute() {
  const auto talk = option.As<OptionTalk>();
  if (!talk || !talk->topItemVC || !talk->topItemVC->TimelineData) {
    NextSeq(Sequence::RoomList);
    co_return;
  }
  const auto room = talk->topItemVC->TimelineData;
  Home::SetLauncherEnable(false);
  NoticeWidManager::SetEnableNoticeToast(false);
  LoadingManager::SetProgressMax(kTalkProgressMax);
  LoadingManager::SetProgressCurrent(0);
  LoadingManager::SetProgressText(Localize::LocalizeManager::Get("LOADING_TEXT_CHAT_SETCURRENT"));
  LoadingManager::SetSimpleLoading(true, false, true, true);
  co_await SetCurrentChat(room->current_collection_id);
  // The overlay stays while the chat's script loads; the room takes it away once its log is drawn.
  LoadingManager::AddProgressCount();
  topItemVC = talk->topItemVC;
  scene->state->roomId = room->id;

  advSetting = New<Adv::PlaySetting>();
  advSetting->scenarioCode = talk->scenarioCode;
  advSetting->snsRoomObj = scene->roomObj;
  advSetting->menuManager = scene->advMenu;
  advSetting->IsChat = true;
  advSetting->IsRestoreScene = talk->bRestoreScene;
  advSetting->transChatHisotyBoxButton = scene->header->TransHisoryBoxButton();
  scene->CurrentPlaySetting = advSetting;
  scene->advMenu->IsDisableSkip = true;

  // The room's name shows at once; the chat's own description replaces it when the room opens.
  // In the first run the chat is read to its end: no way out of it. Until the room opens, the way
  // back is the header's button alone; the back key still belongs to the app.
  const bool firstRun = IsFirstRun();
  const Action<> back = firstRun ? Action<>() : Action<>{this, &SequenceTalk::StartTalkBack};
  Adv::Data::Sns provisional;
  provisional.scenarioCode = talk->scenarioCode;
  if (const auto master = Network::ResponseCache::Tables().GetSnsRoom(room->id)) {
    provisional.headerName = master->title;
    provisional.rightCharaId = master->IsNozoki() ? 1 : 0;
  }
  scene->header->SetTalk(provisional, nullptr, true);
  scene->topObj->FadeOut();
  // The timeline is clear until its room opens and fades it in: a room entered again, from a past
  // chat, too. The panel comes in first, its reply form down, before the chat's script starts.
  const Ref<Chat::Room::TalkViewController> timeline = scene->roomObj->TalkVC();
  timeline->CanvasGroup()->alpha = 0;
  scene->roomObj->gameObject()->SetActive(true);
  if (const Ref<Chat::Room::InputForm> form = timeline->InputForm()) form->Init();
  co_await timeline->FormOut(true);
  co_await scene->roomObj->In();
  if (!scene) co_return;
  scene->roomObj->WillOpen = {this, [this, back](Shared<Adv::Data::Sns> sns) {
                                if (sns) scene->header->SetTalk(*sns, back);
                              }};
  scene->roomObj->WillClose = {this, [this] {
                                 scene->topObj->FadeIn();
                                 scene->header->SetTop();
                                 scene->header->PlayReturnTop();
                               }};
  if (talk->bFromHistory) {
    // Back from a past chat, its list opens again over the talk before the chat goes on.
    advSetting->WillFirstCommand = {this, [this] {
                                      SetTouchEnable(false);
                                      SceneManager::StartCoroutineByInstance(ViewHistory(true));
                                    }};
  }
  scene->header->SetScreenBackAction(back);
  // The first run is judged here, not when a button is pressed: the chat's end moves the prologue
  // on and loads its next scene under a still of the screen, and a way out that woke up then
  // would report the chat a second time over that load.
  if (!firstRun) {
    scene->header->OnHistory = {
        this, [this] { SceneManager::StartCoroutineByInstance(ViewHistory(false)); }};
    scene->header->OnHome = {this,
                             [this] { LeaveOnce(*this, bLeaving, &SequenceTalk::ReturnHome); }};
    scene->header->OnPrevApp = {
        this, [this] { LeaveOnce(*this, bLeaving, &SequenceTalk::ReturnPrevApp); }};
  }

  talkHistory->Init(room);
  timeline->talkHistory = talkHistory;
  if (talkHistory->CurrentViewChat) {
    advSetting->prevChatScenarioCode =
        Network::Response::Chat::GetScenarioCode(talkHistory->CurrentViewChat->id).value_or("");
  }
  // Back from a past chat, the talk holds under its list once its log is drawn again: the list,
  // not the chat, has the player's taps, and closing it lets the chat go on.
  timeline->DidRestore = nullptr;
  if (talk->bFromHistory) {
    timeline->DidRestore = {this, [this] {
                              SetTouchEnable(true);
                              if (advSetting) advSetting->SetPause(true);
                            }};
  }

  SetTouchEnable(true);
  const Ref<Adv::PlaySetting> setting = advSetting;
  // The chat played; leaving may have moved the room on to the next one meanwhile.
  const auto played = topItemVC->CurrentChat();
  co_await Adv::Manager::Play(setting);
  if (setting->IsChatEnd && played) {
    played->is_clear = 1;
    SetClearHistory(played->id);
  }
  SetTouchEnable(true);
  if (scene) scene->CurrentPlaySetting = nullptr;
  co_await UntilSwitched();
}

void SequenceTalk::Exit() {
  // Every action this talk handed out goes with it: a header or panel left holding one would run
  // a way out of a talk that is over.
  BackButtonManager::DelItemBackAction({this, &SequenceTalk::StartTalkBack});
  if (!scene) return;
  scene->header->SetScreenBackAction(nullptr);
  scene->header->OnHistory = nullptr;
  scene->header->OnHome = nullptr;
  scene->header->OnPrevApp = nullptr;
  scene->roomObj->WillOpen = nullptr;
  scene->roomObj->WillClose = nullptr;
  scene->roomObj->TalkVC()->talkHistory = nullptr;
  scene->roomObj->TalkVC()->DidRestore = nullptr;
  scene->advMenu->gameObject()->SetActive(false);
}

void SequenceTalk::StartTalkBack() { LeaveOnce(*this, bLeaving, &SequenceTalk::TalkBack); }

Step SequenceTalk::API(bool bHistory) {
  const Ref<SequenceTalk> self = this;
  if (!advSetting || !topItemVC || !topItemVC->TimelineData) co_return;
  const auto room = topItemVC->TimelineData;
  const auto& log = advSetting->chatData;
  if (advSetting->IsChatEnd) {
    if (!bHistory) {
      if (const auto current = topItemVC->CurrentChat()) {
        current->is_clear = 1;
        SetClearHistory(current->id);
      }
      room->NextChat();
      topItemVC->UpdateInfo();
    }
    Network::Api::ScenarioEnd::PostData body;
    if (log) {
      body.last_message = log->GetLastMessage();
      body.scenario_value.push_back(Adv::ScenarioValueFactory::ScenarioEndChatData(*log));
      body.progress = log->executeCommandId;
      for (const int id : log->selectedId) body.select.push_back({id});
    }
    co_await Adv::Manager::ScenarioEndApi(advSetting->scenarioCode, body);
    co_await SetCurrentChat(room->current_collection_id);
    co_return;
  }
  room->status = static_cast<int>(Network::ChapterStatus::Reading);
  topItemVC->UpdateInfo();
  Network::Api::ScenarioBreak::PostData body;
  if (log) {
    body.last_message = log->GetLastMessage();
    body.scenario_value.push_back(Adv::ScenarioValueFactory::ScenarioBreakChatData(*log));
    body.progress = log->executeCommandId;
  }
  co_await Adv::Manager::ScenarioBreakApi(advSetting->scenarioCode, body);
}

void SequenceTalk::SetClearHistory(int collectionId) {
  const auto chat = Data::ChatDataManager::Chat();
  if (!chat) return;
  for (const auto& room : chat->history_list) {
    for (const auto& row : room->chat) {
      if (row->id != collectionId) continue;
      row->is_clear = 1;
      return;
    }
  }
}

Step SequenceTalk::ViewHistory(bool bFromHistory) {
  const Ref<SequenceTalk> self = this;
  const Ref<Adv::PlaySetting> setting = advSetting;
  if (!bFromHistory && setting) setting->SetPause(true);
  const int roomId = topItemVC && topItemVC->TimelineData ? topItemVC->TimelineData->id : 0;
  const Ref<Chat::Room::InputForm> form = scene->roomObj->TalkVC()->InputForm();
  const bool sendOn = form->SendOnEffect(false);
  const std::string picked = co_await scene->OpenHistory(roomId);
  if (setting) setting->SetPause(false);
  if (!scene) co_return;
  if (picked.empty()) {
    scene->header->ReturnTalkFromHistory({this, &SequenceTalk::StartTalkBack});
    co_await scene->CloseHistory();
    // The app may have been unloaded while the list slid away.
    if (form) form->SendOnEffect(sendOn);
    if (const Ref<Chat::Room::TalkViewController> timeline =
            scene ? scene->roomObj->TalkVC() : nullptr)
      co_await timeline->FadeIn(kTimelineFadeSeconds);
    co_return;
  }
  scene->header->ReturnTalkFromHistory(nullptr);
  LoadingManager::SetSimpleLoading(true);
  // The talk is reported as it stands: read to its end without moving on, or broken off.
  co_await API(true);
  co_await _ReturnProc();
  // The overlay stays up until the replay's room has drawn its log, which takes it away.
  if (!scene) co_return;
  scene->CurrentPlaySetting = nullptr;
  auto option = MakeShared<OptionHistory>();
  option->scenarioCode = picked;
  option->mainScenarioCode = setting ? setting->scenarioCode : "";
  option->prevTopItemVC = topItemVC;
  NextSeq(Sequence::History, option);
}

Step SequenceTalk::TalkBack() {
  const Ref<SequenceTalk> self = this;
  SetTouchEnable(false);
  if (advSetting) {
    const auto& log = advSetting->chatData;
    if (log && topItemVC && topItemVC->TimelineData) {
      if (const std::string last = log->GetLastMessage(); !last.empty()) {
        topItemVC->TimelineData->last_message = last;
        topItemVC->SetLastMessage();
      }
    }
    LoadingManager::SetSimpleLoading(true);
    co_await API(false);
    co_await _ReturnProc();
    LoadingManager::SetSimpleLoading(false);
  }
  if (!scene) co_return;
  scene->advMenu->gameObject()->SetActive(false);
  co_await scene->roomObj->Close();
  NextSeq(Sequence::RoomList);
}

Step SequenceTalk::ReturnHome() {
  const Ref<SequenceTalk> self = this;
  if (advSetting) advSetting->IsFinishRequest = true;
  // The room stays in sight, still, while the talk is reported and the home comes.
  co_await LoadingManager::SetScreenCaptureLoading(false);
  co_await API(false);
  co_await _ReturnProc();
  if (scene) scene->SetReturnHome();
}

Step SequenceTalk::ReturnPrevApp() {
  const Ref<SequenceTalk> self = this;
  co_await _ReturnProc();
  if (scene) scene->SetReturnPrevApp();
}

Step SequenceTalk::_ReturnProc() {
  SetTouchEnable(false);
  if (!advSetting) co_return;
  const Ref<Adv::PlaySetting> setting = advSetting;
  setting->IsFinishRequest = true;
  // These steps run on the persistent host: an app unloaded meanwhile ends the wait too.
  while (!setting->IsFinished && scene) co_await NextFrame();
}

}  // namespace TAVRO::SceneChat::Sequence

namespace TAVRO::SceneChat::Sequence {

Step SequenceHistory::Execute() {
  const auto history = option.As<OptionHistory>();
  if (!history) {
    NextSeq(Sequence::RoomList);
    co_return;
  }
  prevTopItemVC = history->prevTopItemVC;
  if (prevTopItemVC && prevTopItemVC->TimelineData) {
    scene->state->roomId = prevTopItemVC->TimelineData->id;
  }
  LoadingManager::SetProgressMax(kHistoryProgressMax);
  LoadingManager::SetProgressCurrent(0);
  LoadingManager::SetProgressText(Localize::LocalizeManager::Get("LOADING_TEXT_ADV_LOADSCRIPT"));
  advSetting = New<Adv::PlaySetting>();
  advSetting->scenarioCode = history->scenarioCode;
  advSetting->snsRoomObj = scene->roomObj;
  advSetting->menuManager = scene->advMenu;
  advSetting->IsChat = true;
  advSetting->IsChatHistory = true;
  advSetting->IsRestoreScene = history->bRestoreScene;
  scene->CurrentPlaySetting = advSetting;
  scene->advMenu->IsDisableSkip = true;

  scene->header->OnHome = {this,
                           [this] { LeaveOnce(*this, bLeaving, &SequenceHistory::ReturnHome); }};
  scene->header->OnPrevApp = {
      this, [this] { LeaveOnce(*this, bLeaving, &SequenceHistory::ReturnPrevApp); }};
  scene->header->OnHistory = {this,
                              [this] { SceneManager::StartCoroutineByInstance(ViewHistory()); }};
  scene->header->SetScreenBackAction({this, &SequenceHistory::StartTalkBack});
  BackButtonManager::DelItemBackAction({this, &SequenceHistory::StartTalkBack});
  BackButtonManager::SetBackAction({this, &SequenceHistory::StartTalkBack});
  // The replay draws the past chat afresh; the list closes once the room shows it.
  const Ref<Chat::Room::TalkViewController> talk = scene->roomObj->TalkVC();
  talk->talkHistory = nullptr;
  talk->DidRestore = {this,
                      [this] { SceneManager::StartCoroutineByInstance(scene->CloseHistory()); }};

  SetTouchEnable(true);
  const Ref<Adv::PlaySetting> setting = advSetting;
  co_await Adv::Manager::Play(setting);
  SetTouchEnable(true);
  if (scene) scene->CurrentPlaySetting = nullptr;
  co_await UntilSwitched();
}

void SequenceHistory::Exit() {
  // A replay left for the next one stays under it on the back key: a later press would run this
  // replay's way back again, reporting it a second time and reopening the talk over the room list.
  BackButtonManager::DelBackAction({this, &SequenceHistory::StartTalkBack});
  if (!scene) return;
  scene->header->OnHome = nullptr;
  scene->header->OnPrevApp = nullptr;
  scene->header->OnHistory = nullptr;
  scene->header->SetScreenBackAction(nullptr);
}

void SequenceHistory::StartTalkBack() { LeaveOnce(*this, bLeaving, &SequenceHistory::TalkBack); }

Step SequenceHistory::ScenarioEnd(std::string scenarioCode,
                                  Shared<Adv::Data::ChatData::Data> chatData) {
  const Ref<SequenceHistory> self = this;
  Network::Api::ScenarioEnd::PostData body;
  body.is_memory = 1;
  if (chatData) {
    for (const int id : chatData->selectedId) body.select.push_back({id});
  }
  co_await Adv::Manager::ScenarioEndApi(scenarioCode, body);
}

Step SequenceHistory::ReportLeft() {
  const Ref<SequenceHistory> self = this;
  const auto history = option.As<OptionHistory>();
  if (!history || !advSetting) co_return;
  co_await ScenarioEnd(history->scenarioCode, advSetting->chatData);
}

Step SequenceHistory::Finish() {
  const Ref<SequenceHistory> self = this;
  if (!advSetting) co_return;
  const Ref<Adv::PlaySetting> setting = advSetting;
  setting->IsFinishRequest = true;
  // These steps run on the persistent host: an app unloaded meanwhile ends the wait too.
  while (!setting->IsFinished && scene) co_await NextFrame();
}

Step SequenceHistory::TalkBack() {
  const Ref<SequenceHistory> self = this;
  const auto history = option.As<OptionHistory>();
  Exit();
  LoadingManager::SetSimpleLoading(true);
  co_await Finish();
  if (scene) {
    scene->roomObj->TalkVC()->InputForm()->SendOnEffect(false);
    scene->advMenu->gameObject()->SetActive(false);
  }
  co_await ReportLeft();
  LoadingManager::SetSimpleLoading(false);
  if (!scene || !history) co_return;
  auto talk = MakeShared<OptionTalk>();
  talk->scenarioCode = history->mainScenarioCode;
  talk->bFromHistory = true;
  talk->topItemVC = prevTopItemVC;
  NextSeq(Sequence::Talk, talk);
}

Step SequenceHistory::ViewHistory() {
  const Ref<SequenceHistory> self = this;
  const auto history = option.As<OptionHistory>();
  const Ref<Adv::PlaySetting> setting = advSetting;
  if (setting) setting->SetPause(true);
  const int roomId =
      prevTopItemVC && prevTopItemVC->TimelineData ? prevTopItemVC->TimelineData->id : 0;
  const Ref<Chat::Room::InputForm> form = scene->roomObj->TalkVC()->InputForm();
  const bool sendOn = form->SendOnEffect(false);
  const std::string picked = co_await scene->OpenHistory(roomId);
  if (setting) setting->SetPause(false);
  if (!scene || !history) co_return;
  if (picked.empty()) {
    scene->header->ReturnTalkFromHistory({this, &SequenceHistory::StartTalkBack});
    co_await scene->CloseHistory();
    if (form) form->SendOnEffect(sendOn);
    co_return;
  }
  scene->header->ReturnTalkFromHistory(nullptr);
  LoadingManager::SetSimpleLoading(true);
  bHistory = true;
  co_await Finish();
  co_await ReportLeft();
  // As from the talk, the overlay stays up until the next replay has drawn its log.
  auto next = MakeShared<OptionHistory>();
  next->scenarioCode = picked;
  next->mainScenarioCode = history->mainScenarioCode;
  next->prevTopItemVC = prevTopItemVC;
  NextSeq(Sequence::History, next);
}

Step SequenceHistory::ReturnHome() {
  const Ref<SequenceHistory> self = this;
  if (advSetting) advSetting->IsFinishRequest = true;
  co_await LoadingManager::SetScreenCaptureLoading(false);
  co_await _ReturnProc();
  co_await ReportLeft();
  if (scene) scene->SetReturnHome();
}

Step SequenceHistory::ReturnPrevApp() {
  const Ref<SequenceHistory> self = this;
  // Leaving for the previous app reports nothing: the replay changed nothing on the server.
  co_await _ReturnProc();
  if (scene) scene->SetReturnPrevApp();
}

Step SequenceHistory::_ReturnProc() {
  SetTouchEnable(false);
  co_await Finish();
}

}  // namespace TAVRO::SceneChat::Sequence
