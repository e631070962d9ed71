#include "chat_phone/chat/sequence/chat_sequences.h"

#include "chat_phone/chat/header_view_controller.h"
#include "chat_phone/chat/room/room.h"
#include "chat_phone/chat/top/top_view_controller.h"
#include "core/input/back_button_manager.h"
#include "data/communication/chat_data_manager.h"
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
using Util::Sequence::SequenceNumber;
using Util::Sequence::SequenceOptionBase;

Step SetCurrentChat(int collectionId) {
  auto request = New<Network::Api::CharacterSetCurrentChat>();
  request->post_data.collection_id = collectionId;
  co_await request->Send(false);
}

/// Waits for ever: the manager stops the step when it switches.
Step UntilSwitched() {
  while (true) co_await NextFrame();
}

}  // namespace

void SequenceManager::SetSeq() {
  Register<SequenceRoomList>(Sequence::RoomList);
  Register<SequenceTalk>(Sequence::Talk);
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
  scene->topObj->gameObject()->SetActive(true);
  scene->topObj->OnPlayAdv = {this, &SequenceRoomList::OnRoom};
  scene->header->SetTop();
  scene->header->OnPrevApp = {scene, &SceneChat::SetReturnPrevApp};
  scene->header->OnHome = {scene, &SceneChat::SetReturnHome};
  scene->header->OnAllRead = {this,
                              [this] { SceneManager::StartCoroutineByInstance(OnAllRead()); }};
  SetTouchEnable(true);
  co_await UntilSwitched();
}

void SequenceRoomList::Exit() {
  if (!scene) return;
  scene->topObj->OnPlayAdv = nullptr;
  scene->header->OnPrevApp = nullptr;
  scene->header->OnHome = nullptr;
  scene->header->OnAllRead = nullptr;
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
  LoadingManager::SetSimpleLoading(false);
  if (scene) scene->topObj->InitItem();
}

void SequenceRoomList::OnRoom(Ref<Chat::Top::ItemViewController> row) {
  if (row->ScenarioCode.empty()) return;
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
  LoadingManager::SetSimpleLoading(true);
  co_await SetCurrentChat(room->current_collection_id);
  LoadingManager::SetSimpleLoading(false);
  topItemVC = talk->topItemVC;
  scene->state->roomId = room->id;

  advSetting = New<Adv::PlaySetting>();
  advSetting->scenarioCode = talk->scenarioCode;
  advSetting->snsRoomObj = scene->roomObj;
  advSetting->menuManager = scene->advMenu;
  advSetting->IsChat = true;
  advSetting->IsRestoreScene = talk->bRestoreScene;
  scene->CurrentPlaySetting = advSetting;
  scene->advMenu->gameObject()->SetActive(true);

  scene->topObj->gameObject()->SetActive(false);
  scene->roomObj->WillOpen = {this, [this](Shared<Adv::Data::Sns> sns) {
                                if (sns)
                                  scene->header->SetTalk(*sns,
                                                         {this, &SequenceTalk::StartTalkBack});
                              }};
  scene->header->OnHome = {this, [this] { SceneManager::StartCoroutineByInstance(ReturnHome()); }};
  scene->header->OnPrevApp = {this,
                              [this] { SceneManager::StartCoroutineByInstance(ReturnPrevApp()); }};
  BackButtonManager::SetBackAction({this, &SequenceTalk::StartTalkBack});

  talkHistory->Init(room);
  scene->roomObj->TalkVC()->talkHistory = talkHistory;
  if (talkHistory->CurrentViewChat) {
    advSetting->prevChatScenarioCode =
        Network::Response::Chat::GetScenarioCode(talkHistory->CurrentViewChat->id).value_or("");
  }

  SetTouchEnable(true);
  const Ref<Adv::PlaySetting> setting = advSetting;
  co_await Adv::Manager::Play(setting);
  if (setting->IsChatEnd && topItemVC && topItemVC->CurrentChat())
    topItemVC->CurrentChat()->is_clear = 1;
  SetTouchEnable(true);
  if (scene) scene->CurrentPlaySetting = nullptr;
  co_await UntilSwitched();
}

void SequenceTalk::Exit() {
  BackButtonManager::DelBackAction({this, &SequenceTalk::StartTalkBack});
  if (!scene) return;
  scene->header->OnHome = nullptr;
  scene->header->OnPrevApp = nullptr;
  scene->roomObj->WillOpen = nullptr;
  scene->roomObj->TalkVC()->talkHistory = nullptr;
  scene->advMenu->gameObject()->SetActive(false);
}

void SequenceTalk::StartTalkBack() {
  if (bLeaving) return;
  bLeaving = true;
  SceneManager::StartCoroutineByInstance(TalkBack());
}

Step SequenceTalk::API(bool bHistory) {
  const Ref<SequenceTalk> self = this;
  if (!advSetting || !topItemVC || !topItemVC->TimelineData) co_return;
  const auto room = topItemVC->TimelineData;
  const auto& log = advSetting->chatData;
  if (advSetting->IsChatEnd) {
    if (!bHistory) {
      if (const auto current = topItemVC->CurrentChat()) current->is_clear = 1;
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
  co_await scene->roomObj->Close();
  NextSeq(Sequence::RoomList);
  SetTouchEnable(true);
}

Step SequenceTalk::ReturnHome() {
  const Ref<SequenceTalk> self = this;
  if (advSetting) advSetting->IsFinishRequest = true;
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
  while (!setting->IsFinished) co_await NextFrame();
}

}  // namespace TAVRO::SceneChat::Sequence
