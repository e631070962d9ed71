/*
 * Builds the room list from the chat data, one row per room, and passes a tapped row on to whoever
 * set OnPlayAdv. Prepare rebuilds the rows through InitItem, and the getters then search those
 * rows in list order, returning the first match or null. Fading out ends with the whole object
 * inactive, and fading in makes it active again before its animation starts.
 */
#include "chat_phone/chat/top/top_view_controller.h"

#include "data/communication/chat_data_manager.h"
#include "data/save/save_data.h"
#include "data/tutorial/tutorial_manager.h"

namespace TAVRO::Chat::Top {

COMPONENT(Chat::Top::TopViewController)

void TopViewController::Awake() {
  // The drifting lights are an effect, which the player may have switched off.
  goRoomBarPrefab->SetActive(false);
  bondsList->gameObject()->SetActive(false);
  if (goParticle) goParticle->SetActive(Data::SaveData::Instance().userData.IsEffect());
}

void TopViewController::Prepare() {
  using Network::TutorialType;
  using Tutorial::TutorialManager;
  using Tutorial::TutorialStep;
  // Scrolling is locked only in the two prologue steps named here.
  InitItem();
  if (TutorialManager::IsTutorial(TutorialType::Prologue, TutorialStep::HomeChat) ||
      TutorialManager::IsTutorial(TutorialType::Prologue, TutorialStep::InChat)) {
    scrollRect->vertical = false;
  }
}

void TopViewController::FadeOut() {
  bFadedOut = true;
  // Put away once it has faded: rows out of sight would still take taps beside the room.
  if (!anmInOut) {
    gameObject()->SetActive(false);
    return;
  }
  // The object is switched off in the callback, not right away, so that the animation can play to
  // its end.
  anmInOut->Out({this, [this] { gameObject()->SetActive(false); }});
}

void TopViewController::FadeIn() {
  bFadedOut = false;
  gameObject()->SetActive(true);
  if (anmInOut) anmInOut->In();
}

void TopViewController::InitItem() {
  // The old rows go first, even when there is no chat data, so a repeated call never doubles the
  // list.
  RemoveAll();
  const auto chat = Data::ChatDataManager::Chat();
  if (!chat) return;
  for (const auto& room : chat->timeline_list) AddItem(room);
}

void TopViewController::AddItem(const Shared<ItemViewController::TimelineList>& room) {
  // A room without chats gets no row.
  if (!room || room->chat.empty()) return;
  const Ref<GameObject> made = Instantiate(goRoomBarPrefab, content);
  made->name = fmt::format("Room{}", room->id);
  // Awake switched the template off, so each copy has to be switched on.
  made->SetActive(true);
  const Ref<ItemViewController> row = made->GetComponent<ItemViewController>();
  row->Init(room);
  row->OnSelect = {this, &TopViewController::OnSelect};
  items.push_back(row);
}

void TopViewController::RemoveAll() {
  for (const Ref<ItemViewController>& row : items) {
    if (row) Destroy(row->gameObject());
  }
  items.clear();
}

void TopViewController::OnSelect(Ref<ItemViewController> row) {
  if (OnPlayAdv) OnPlayAdv(row);
}

// Matches any chat the room includes, whereas GetItemByScenarioCode knows only the script of a
// row's current chat.
Ref<ItemViewController> TopViewController::GetItem(int collectionId) const {
  for (const Ref<ItemViewController>& row : items) {
    if (row && row->TimelineData && row->TimelineData->IsInclude(collectionId)) return row;
  }
  return nullptr;
}

Ref<ItemViewController> TopViewController::GetItemByRoomId(int roomId) const {
  for (const Ref<ItemViewController>& row : items) {
    if (row && row->TimelineData && row->TimelineData->id == roomId) return row;
  }
  return nullptr;
}

Ref<ItemViewController> TopViewController::GetItemByScenarioCode(const std::string& code) const {
  for (const Ref<ItemViewController>& row : items) {
    if (row && row->ScenarioCode == code) return row;
  }
  return nullptr;
}

Ref<ItemViewController> TopViewController::GetNozokiObj() const {
  for (const Ref<ItemViewController>& row : items) {
    if (row && row->TransNozoki()) return row;
  }
  return nullptr;
}

std::vector<Ref<Transform>> TopViewController::GetBondsTransforms() const {
  std::vector<Ref<Transform>> gauges;
  for (const Ref<ItemViewController>& row : items) {
    if (!row) continue;
    if (const Ref<Transform> gauge = row->TransBond()) gauges.push_back(gauge);
  }
  return gauges;
}

}  // namespace TAVRO::Chat::Top
