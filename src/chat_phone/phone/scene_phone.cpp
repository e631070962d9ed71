#include "chat_phone/phone/scene_phone.h"

#include "chat_phone/entry.h"
#include "chat_phone/phone/phone_manager.h"
#include "content/sound/se_player.h"
#include "core/app/app_scene_manager.h"
#include "core/input/event_system_instance.h"
#include "data/communication/phone_data_manager.h"
#include "net/api/character.h"
#include "net/response_cache.h"

namespace TAVRO::ScenePhone {
namespace {

using Network::ResponseCache;

bool IsHeard(int collectionId) {
  const auto phone = Data::PhoneDataManager::Phone();
  return phone && phone->history_list.Any(
                      [&](auto& row) { return row->id == collectionId && row->is_clear != 0; });
}

}  // namespace

COMPONENT(::TAVRO::ScenePhone::ScenePhone)

void OpenPhoneApp() { SceneHome::App::AppSceneManager::LoadAppScene(SceneId::ScenePhone); }

Step ScenePhone::CharacterGetPhone() {
  if (!Data::PhoneDataManager::IsNeedApi()) co_return;
  // The reply's phone record stores itself in the phone store.
  co_await New<Network::Api::CharacterGetPhone>()->Send(false);
}

void ScenePhone::OnEnable() {
  AppSceneBase::OnEnable();
  UIBase::SetButtonListener(buttonBack, {this, &ScenePhone::SetReturnPrevApp});
  UIBase::SetButtonListener(buttonHome, {this, &ScenePhone::SetReturnHome});
  UIBase::SetButtonListener(buttonCalls, {this, [this] { ShowPage(false); }});
  UIBase::SetButtonListener(buttonFriends, {this, [this] { ShowPage(true); }});
}

void ScenePhone::ShowPage(bool bFriends) {
  if (friendsPage->activeSelf() == bFriends) return;
  Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Select);
  callsPage->SetActive(!bFriends);
  friendsPage->SetActive(bFriends);
  UIBase::SetColor(buttonCalls->GetComponent<Image>(), bFriends ? colorTabOff : colorTabOn);
  UIBase::SetColor(buttonFriends->GetComponent<Image>(), bFriends ? colorTabOn : colorTabOff);
  if (bFriends) StartCoroutine(friends->Open());
}

Step ScenePhone::Prepare() {
  const Ref<ScenePhone> self = this;
  co_await CharacterGetPhone();
  // A call goes on by itself from tap to tap: the story's skip has no place here.
  if (const Ref<Transform> skip = advMenu->transform()->Find("Corner/Skip"))
    skip->gameObject()->SetActive(false);
  advMenu->IsDisableSkip = true;
  advMenu->gameObject()->SetActive(false);
  BuildList();
}

void ScenePhone::BuildList() {
  rowPrefab->SetActive(false);
  for (const Ref<Phone::CallRow>& row : rows) Destroy(row->gameObject());
  rows.clear();
  const auto phone = Data::PhoneDataManager::Phone();
  if (!phone) return;
  for (const auto& character : phone->list) {
    for (const auto& entry : character->phone) {
      const auto master = ResponseCache::Tables().master_phone.list.Find(
          [&](auto& row) { return row->collection_id == entry->id; });
      if (!master) continue;
      const Ref<GameObject> made = Instantiate(rowPrefab, content);
      made->name = fmt::format("Call{}", entry->id);
      made->SetActive(true);
      const Ref<Phone::CallRow> row = made->GetComponent<Phone::CallRow>();
      row->Init(master, IsHeard(entry->id));
      row->OnSelect = {this, &ScenePhone::OnCall};
      rows.push_back(row);
    }
  }
}

void ScenePhone::OnCall(Ref<Phone::CallRow> row) {
  if (IsPlayingAdv) return;
  StartCoroutine(PlayCall(row));
}

Step ScenePhone::PlayCall(Ref<Phone::CallRow> row) {
  const auto master = row->Call();
  const auto scenario = ResponseCache::Tables().GetScenario(master->scenario_id);
  if (!scenario) co_return;
  const auto character = ResponseCache::GetMasterCharacterFromId(master->character_id);
  if (!character) co_return;
  AddHistory(master->collection_id);
  IsPlayingAdv = true;
  co_await Phone::PhoneManager::StartCallFromPhone(character->no, scenario->scenario_code, phoneVC,
                                                   advMenu, nullptr);
  IsPlayingAdv = false;
  EventSystemInstance::SetEnabled(true);
  if (row) row->SetHeard(IsHeard(master->collection_id));
}

void ScenePhone::AddHistory(int collectionId) {
  const auto phone = Data::PhoneDataManager::Phone();
  if (!phone) return;
  auto row = phone->history_list.Find([&](auto& entry) { return entry->id == collectionId; });
  if (!row) {
    row = MakeShared<Network::Response::Phone::HistoryList>();
    row->id = collectionId;
    row->sort_no = phone->history_list.size() + 1;
    phone->history_list.Add(row);
  }
}

}  // namespace TAVRO::ScenePhone
