/*
 * Shows the one thing a claim result brought and waits for the player to dismiss it. OpenView
 * chooses by the result's ids, an item before a card and a card before a collection, and the
 * matching Show method creates the view and starts its clip. OnTap only sets a flag; the loop in
 * OpenView polls it each frame and then destroys the dialog.
 */
#include "missions/reward/mission_card_get_modal.h"

#include "content/sound/se_player.h"
#include "core/input/back_button_manager.h"
#include "data/items/item_data_manager.h"
#include "missions/mission_types.h"
#include "ui_common/card/card_l_ui.h"
#include "ui_common/card/card_parts_s_ui.h"
#include "ui_common/items/item_s_ui.h"

namespace TAVRO::SceneMission {
namespace {

using Common::Card::CardLUI;

}  // namespace

COMPONENT(MissionCardGetModal)

Step MissionCardGetModal::OpenView(Shared<Network::Response::MissionResult::List> result) {
  const Ref<MissionCardGetModal> self = this;
  Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::menu049);
  if (result->item_id < 1) {
    if (result->card_result && result->card_result->card_id > 0) {
      ShowCard(*result->card_result);
    } else if (result->collection_id > 0) {
      ShowCollection(result->collection_id);
    }
  } else {
    ShowItem(*result);
  }
  // One action serves both the back button and the tap area, and the same value later names the
  // handler to remove.
  const Action<> tap = {this, &MissionCardGetModal::OnTap};
  BackButtonManager::SetBackAction(tap);
  SetButtonListener(eventTriggerBack, tap);
  while (self && !isTap) co_await NextFrame();
  // Runs also when the dialog was destroyed during the wait, so that the back button keeps no
  // handler to it.
  BackButtonManager::DelBackAction(tap);
  if (self) Destroy(gameObject());
}

void MissionCardGetModal::ShowCard(const Network::Response::CardResult& card) {
  if (!CardRoot || !cardLPrefab) return;
  const Ref<CardLUI> view = Instantiate(Ref<CardLUI>(cardLPrefab), CardRoot);
  if (!view) return;
  SetActive(view, true);
  if (card.card_type == kMemoryCard) {
    view->Init(CardLUI::Type::MemoryNoUser, card.card_id, -1, nullptr, -1, false, true);
  } else if (card.card_type == kCharacterCard) {
    view->Init(CardLUI::Type::CharacterNoUser, card.card_id, -1, nullptr, -1, false, true);
  }
  Play("Mission_CardGet");
}

void MissionCardGetModal::ShowCollection(int collectionId) {
  // Without a root or prefab there is no icon, yet the clip still plays; ShowCard and ShowItem
  // return before theirs.
  if (const auto icon = ItemRoot && itemSPrefab
                            ? Instantiate(Ref<Common::Item::ItemSUI>(itemSPrefab), ItemRoot)
                            : nullptr) {
    SetActive(icon, true);
    icon->InitCollection(collectionId);
  }
  Play("Mission_ItemGet");
}

void MissionCardGetModal::ShowItem(const Network::Response::MissionResult::List& result) {
  if (!ItemRoot || !itemSPrefab) return;
  const auto item = Data::ItemDataManager::Get(result.item_id);
  // Fragments get their own icon only when its prefab is assigned; otherwise they fall through to
  // the common item icon.
  if (item && item->ItemType() == ToInt(Network::ItemType::CardFragment) && cardPartsSPrefab) {
    if (const auto icon =
            Instantiate(Ref<Common::Card::CardPartsSUI>(cardPartsSPrefab), ItemRoot)) {
      SetActive(icon, true);
      icon->Init(result.item_id);
    }
  } else if (const auto icon = Instantiate(Ref<Common::Item::ItemSUI>(itemSPrefab), ItemRoot)) {
    SetActive(icon, true);
    icon->Init(result.item_id, result.get_count, -1, -1, false, false, -1, "");
  }
  Play("Mission_ItemGet");
}

void MissionCardGetModal::Play(const char* clip) {
  if (anim) anim->Play(clip);
}

}  // namespace TAVRO::SceneMission
