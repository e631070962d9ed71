/*
 * Builds the list of glow-stick packs on sale and runs the dialog around them. Initialize wires
 * the buttons and the back key, then AddRows joins the cached shop list with the master lineups,
 * orders the offers and makes rows from them. Rows report back through callbacks: a trade locks
 * the whole dialog, refreshes the counts on all rows and unlocks it. Closing goes through Out,
 * which animates, destroys the dialog and restores input.
 */
#include "battle_prep/support/support_item_purchase_modal_ui.h"

#include <set>

#include "battle_prep/support/cyalume_in_purchase_ui.h"
#include "battle_prep/support/support_item_info.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/input/back_button_manager.h"
#include "core/input/event_system_instance.h"
#include "core/scene/scene_manager.h"
#include "core/ui/canvas_extension.h"
#include "net/api/shop.h"
#include "net/response_cache.h"
#include "quest/map/modal_control.h"
#include "shop/entry.h"

namespace TAVRO::SceneQuest::UI {

using Util::Sound::SeId;
using Util::Sound::SePlayer;

COMPONENT(SceneQuest::UI::SupportItemPurchaseModalUI)

namespace {

using MasterLineup = CyalumeInPurchaseUI::MasterLineup;
using Lineup = CyalumeInPurchaseUI::Lineup;

// Pairs the shop's current lineup with its master record, since a row needs both.
struct Offer {
  Shared<Lineup> lineup;
  Shared<MasterLineup> master;
};

// An empty reward list or a null first reward gives 0, which OffersOnSale takes as a reason to
// drop the lineup.
int FirstRewardItem(const MasterLineup& lineup) {
  return lineup.reward_item.empty() || !lineup.reward_item.front()
             ? 0
             : lineup.reward_item.front()->item_id;
}

/// The glow stick for everyone and the one of the character chosen, 0 where there is none.
std::pair<int, int> LeadingGlowSticks() {
  int common = 0;
  int own = 0;
  const int chara = SupportItemInfo::SupportItemInfo::SelectCharaID();
  for (const auto& row : Network::ResponseCache::Tables().master_support_item.list) {
    // The first row found wins for each of the two; character id -1 marks the stick for everyone.
    if (!common && row->character_id == -1) common = row->item_id;
    if (!own && row->character_id == chara) own = row->item_id;
  }
  return {common, own};
}

/// Every trade lineup of glow sticks that the shop shows now, once each, in master order.
std::vector<Offer> OffersOnSale() {
  std::vector<Offer> offers;
  const auto shopList = Network::ResponseCache::Get<Network::Api::ShopGetList>();
  if (!shopList) return offers;
  std::set<const Lineup*> seen;
  for (const auto& master : Network::ResponseCache::Tables().GetTradeLineupsByItemType(
           Network::ItemType::Cheering, false)) {
    const auto lineup = shopList->GetLineup(master->lineup_id, true);
    // insert reports false for a lineup already seen, so two master records that resolve to the
    // same shop lineup give at most one offer.
    if (!lineup || !seen.insert(lineup.get()).second) continue;
    if (FirstRewardItem(*master) == 0) continue;
    offers.push_back({lineup, master});
  }
  return offers;
}

/// The common glow stick's packs first, then the character's, then the rest, each in master order.
std::vector<Offer> Ordered(std::vector<Offer> offers) {
  const auto [common, own] = LeadingGlowSticks();
  const auto rank = [&](const Offer& offer) {
    const int item = FirstRewardItem(*offer.master);
    // A leader that wasn't found is 0 and matches nothing, as offers with item 0 were dropped.
    // With common 501 and own 507, items 507, 503, 501 rank 1, 2, 0 and come out as 501, 507, 503.
    return item == common ? 0 : item == own ? 1 : 2;
  };
  // The sort must be stable, or offers of equal rank could lose their master order.
  std::stable_sort(offers.begin(), offers.end(),
                   [&](const Offer& a, const Offer& b) { return rank(a) < rank(b); });
  return offers;
}

}  // namespace

void SupportItemPurchaseModalUI::Awake() {
  UIBase::Awake();
  OrbisUtil::Scene::SceneManager::RegisterCanvas(canvas, false);
  CanvasExtension::SetCanvasCamera(canvas);
  SetText(closeButtonText, Localize::LocalizeManager::Get("QUEST_MODAL_CLOSE"));
  SetText(modalName, Localize::LocalizeManager::Get("QUEST_SUPPORTITEM_PURCHASE_MODAL_TITLE"));
  SetText(shopButtonText,
          Localize::LocalizeManager::Get("QUEST_SUPPORTITEM_PURCHASE_MODAL_SHOP_BUTTON"));
}

void SupportItemPurchaseModalUI::Initialize(Action<> updateHaveNumEvent) {
  BackButtonManager::SetBackAction({this, &SupportItemPurchaseModalUI::closeAction});
  SetButtonListener(black_BaseButton, {this, &SupportItemPurchaseModalUI::closeAction});
  SetButtonListener(closeButton, {this, &SupportItemPurchaseModalUI::closeAction});
  SetButtonListener(shopButton, {this, &SupportItemPurchaseModalUI::OnShopButton});
  AddRows(std::move(updateHaveNumEvent));
}

void SupportItemPurchaseModalUI::AddRows(Action<> updateHaveNumEvent) {
  if (Network::ResponseCache::Tables().master_support_item.list.empty()) return;
  for (const Offer& offer : Ordered(OffersOnSale())) {
    const Ref<GameObject> made = Instantiate(rowTemplate, cyalumeGroup);
    const Ref<CyalumeInPurchaseUI> row = made ? made->GetComponent<CyalumeInPurchaseUI>() : nullptr;
    if (!row) continue;
    // One trade refreshes all rows, not just its own, as they are paid for with the same currency;
    // the caller's event follows.
    row->Initialize(offer.lineup, offer.master, {this, [this, updateHaveNumEvent] {
                                                   UpdateHaveNum();
                                                   if (updateHaveNumEvent) updateHaveNumEvent();
                                                 }});
    row->beforePurchaseEvent = {this, [this] { SetAllInteractable(false); }};
    row->afterPurchaseEvent = {this, [this] { SetAllInteractable(true); }};
    made->name = fmt::format("Pack{}", offer.master->lineup_id);
    made->SetActive(true);
    cyalumeInPurchaseUIs.push_back(row);
  }
}

void SupportItemPurchaseModalUI::In() {
  if (modalControl) StartCoroutine(modalControl->In());
}

// The back key still acts while UI input is off: pressed during the out-animation it would start
// a second one, which switches input on while the first still runs.
void SupportItemPurchaseModalUI::closeAction() {
  if (!isClosing) StartCoroutine(Out());
}

Step SupportItemPurchaseModalUI::Out() {
  // Set before the first await so that a second press finds it already true.
  isClosing = true;
  SePlayer::PlaySE(SeId::Select);
  SePlayer::PlaySE(SeId::ShowPopup);
  if (!modalControl) co_return;
  EventSystemInstance::SetEnabled(false);
  co_await modalControl->FinishNotDestroy();
  // Nothing suspends between the destroy and the next line, so input comes back in the same step.
  Destroy(gameObject());
  EventSystemInstance::SetEnabled(true);
}

void SupportItemPurchaseModalUI::UpdateHaveNum() {
  for (const auto& row : cyalumeInPurchaseUIs)
    if (row) row->UpdateHaveNum();
}

void SupportItemPurchaseModalUI::SetAllInteractable(bool interactable) {
  if (canvasGroup) canvasGroup->interactable = interactable;
}

void SupportItemPurchaseModalUI::OnShopButton() {
  SePlayer::PlaySE(SeId::Select);
  Shop::SceneShop::PlayShopScene(Network::ItemType::Cheering);
}

void SupportItemPurchaseModalUI::OnDestroy() {
  // The pair of object and method is the one given to SetBackAction, so that the back key stops
  // calling a dialog that is gone.
  BackButtonManager::DelBackAction({this, &SupportItemPurchaseModalUI::closeAction});
  UIBase::OnDestroy();
}

}  // namespace TAVRO::SceneQuest::UI
