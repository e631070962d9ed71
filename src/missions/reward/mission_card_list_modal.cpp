/*
 * Shows a dialog of reward cards and collections, as one list or as a ranking tab and a hunt tab.
 * The Init overloads turn missions, orders or a single card into rows, and CreateCardList clones a
 * template view for each row it can show. Switching tabs clears the recorded views and builds the
 * other list. The back button, the close button and the backdrop all lead to Close, which lets the
 * out-animation finish before the dialog is destroyed and the opener's action runs.
 */
#include "missions/reward/mission_card_list_modal.h"

#include "content/localize/localize_manager.h"
#include "core/input/back_button_manager.h"
#include "data/cards/card_data_manager.h"
#include "engine/assets/resources.h"
#include "missions/mission_types.h"
#include "missions/reward/mission_card_list_rows.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::SceneMission {
namespace {

using Localize::LocalizeManager;

/// The row of a card the player need not own, at `level`; none for another kind or an unknown
/// card.
std::optional<MissionCardListModal::MissionCardListModalData> CardRow(int cardId, int cardType,
                                                                      int level) {
  MissionCardListModal::MissionCardListModalData row;
  row.card_type = cardType;
  if (cardType == kMemoryCard) {
    row.memory = Data::CardDataManager::GetMemoryCardByCardID_NoUser(cardId, level);
    if (row.memory) return row;
  } else if (cardType == kCharacterCard) {
    row.chara = Data::CardDataManager::GetCharaCardByCardID_NoUser(cardId, level);
    if (row.chara) return row;
  }
  return std::nullopt;
}

}  // namespace

COMPONENT(MissionCardListModal)

Ref<MissionCardListModal> MissionCardListModal::Create(const Ref<GameObject>& prefab) {
  if (!prefab) return nullptr;
  const Ref<GameObject> dialog = Instantiate(prefab);
  const Ref<MissionCardListModal> list = dialog->GetComponent<MissionCardListModal>();
  // Without the component nothing could close the clone, so it is destroyed, and the null `list`
  // tells the caller.
  if (!list) Destroy(dialog);
  return list;
}

void MissionCardListModal::Open(const std::vector<MissionCardListModalData>& rankingCards,
                                const std::vector<MissionCardListModalData>& huntCards,
                                engine::Action<> closeEvent) {
  const auto dialog = Create(Resources::Load<GameObject>(kTemplatePath));
  if (!dialog) {
    // The action runs even when no dialog could be made, so an opener that waits for it goes on.
    if (closeEvent) closeEvent();
    return;
  }
  // Stored before Init binds the buttons that can close the dialog, because Close passes this
  // action on.
  dialog->closeEvent = std::move(closeEvent);
  dialog->Init(rankingCards, huntCards);
}

void MissionCardListModal::Awake() {
  UIBase::Awake();
  // This view is only a template: it stays hidden, and its clones are switched on one by one.
  SetActive(normalView, false);
}

void MissionCardListModal::OnEnable() {
  UIBase::OnEnable();
  BackButtonManager::SetBackAction({this, &MissionCardListModal::Close});
}

void MissionCardListModal::OnDisable() {
  // Undoes what OnEnable registered, so that the back button reaches this dialog only while it is
  // enabled.
  BackButtonManager::DelBackAction({this, &MissionCardListModal::Close});
  UIBase::OnDisable();
}

void MissionCardListModal::Init(const std::vector<Shared<MasterMissionRow>>& missions) {
  std::vector<MissionCardListModalData> rows;
  const std::string head = LocalizeManager::Get("MISSION_MODAL_CARDLIST_GET_HEAD");
  for (const auto& mission : missions) {
    if (!mission) continue;
    // A card takes precedence over a collection: a mission with both gets only the card's row, and
    // one with neither gets none.
    if (mission->card_id < 1) {
      if (mission->collection_id >= 1) rows.push_back({.collectionId = mission->collection_id});
      continue;
    }
    auto row = CardRow(mission->card_id, mission->card_type, mission->card_lv);
    // A card that cannot be looked up costs only its own row; the rest of the list still shows.
    if (!row) continue;
    row->missionName = mission->mission_title;
    row->missionHead = head;
    rows.push_back(std::move(*row));
  }
  Init(rows);
}

// The mission code names the orders' mission for the caller's sake; the rows do not show it.
void MissionCardListModal::Init(const std::vector<Shared<MasterOrderRow>>& orders,
                                const std::string& /*missionCode*/,
                                const std::optional<std::string>& missionName) {
  std::vector<MissionCardListModalData> rows;
  const std::string head = LocalizeManager::Get("MISSION_MODAL_CARDLIST_GET_HEAD");
  for (const auto& order : orders) {
    if (!order || order->card_id == 0) continue;
    auto row = CardRow(order->card_id, order->card_type, order->lv);
    if (!row) continue;
    row->missionName = missionName;
    row->missionHead = head;
    rows.push_back(std::move(*row));
  }
  Init(rows);
}

void MissionCardListModal::InitFrame() {
  SetText(titleText, LocalizeManager::Get("MISSION_MODAL_CARDLIST_TITLE"));
  if (closeButton) {
    closeButton->seId = Util::Sound::SeId::Cancel;
    closeButton->Init(LocalizeManager::Get("MISSION_MODAL_CLOSE"),
                      {this, &MissionCardListModal::Close}, true);
  }
  if (eventTriggerBack)
    eventTriggerBack->onClick = {this, [this](const PointerEventData&) { Close(); }};
}

void MissionCardListModal::Init(const std::vector<MissionCardListModalData>& list) {
  InitFrame();
  CreateCardList(list, true);
}

void MissionCardListModal::Init(const std::vector<MissionCardListModalData>& ranking,
                                const std::vector<MissionCardListModalData>& hunt) {
  SetActive(tabObj, true);
  SetActive(titleObj, false);
  SetActive(toggle_RankinReward, !ranking.empty());
  SetActive(toggle_HuntReward, !hunt.empty());
  SetText(toggle_RankinRewardText, LocalizeManager::Get("CARD_REWARDS_TAB_NAME_RANKING_REWARD"));
  SetText(toggle_HuntRewardText, LocalizeManager::Get("CARD_REWARDS_TAB_NAME_HUNT_REWARD"));
  // Each listener gets its own copy of its rows, because the tabs can be switched long after the
  // caller's vectors are gone.
  SetAllTabToggleInfo(ranking, hunt);
  // Ranking wins when it has rows. With no ranking rows the hunt tab is chosen, even if it is
  // empty as well.
  const TabType selected = !ranking.empty() ? TabType::RankingReward : TabType::HuntReward;
  SetAllToggleInteractable(selected);
  // The group switches on the first toggle that joins it, the ranking one: with no ranking
  // rewards the hunt list would show under a tab drawn as not chosen, and a group that kept
  // the hunt toggle on would leave that tab deaf to taps, its list out of reach.
  const Ref<Toggle> on =
      selected == TabType::RankingReward ? toggle_RankinReward : toggle_HuntReward;
  // The listeners are already bound: a notification here would make OnTab build the list, and the
  // Init below would then add the same rows a second time.
  if (on) on->SetIsOnWithoutNotify(true);
  Init(selected == TabType::RankingReward ? ranking : hunt);
}

void MissionCardListModal::Init(int cardId, int cardType, int level,
                                const std::optional<std::string>& missionName,
                                const std::optional<std::string>& missionNameHead) {
  InitFrame();
  // With card id 0 or an unknown card the dialog still opens, with its frame but no card.
  const auto row = cardId != 0 ? CardRow(cardId, cardType, level) : std::nullopt;
  if (row) {
    const auto view = Instantiate(pickupView, rootObj);
    SetActive(view, true);
    // CardRow fills exactly one of `memory` and `chara`, so a row without the first has the
    // second.
    if (row->memory) {
      view->Init(row->memory, missionName, missionNameHead.value_or(""));
    } else {
      view->Init(row->chara, missionName, missionNameHead.value_or(""));
    }
  }
  SetActive(pickupView, false);
  Modal::ModalManager::StartCoroutineByInstance(WaitView());
}

void MissionCardListModal::CreateCardList(const std::vector<MissionCardListModalData>& list,
                                          bool isWaitView) {
  for (const auto& row : list) {
    // A collection id decides before the card type. A row with neither a collection nor a loaded
    // card is passed over without a view.
    if (row.collectionId >= 1) {
      const auto view = Instantiate(normalView, rootObj);
      SetActive(view, true);
      view->InitByCollectionId(row.collectionId);
      items.push_back(view->gameObject());
    } else if (row.card_type == kMemoryCard && row.memory) {
      const auto view = Instantiate(pickupView, rootObj);
      SetActive(view, true);
      view->Init(row.memory, row.missionName, row.missionHead);
      items.push_back(view->gameObject());
    } else if (row.card_type == kCharacterCard && row.chara) {
      const auto view = Instantiate(pickupView, rootObj);
      SetActive(view, true);
      view->Init(row.chara, row.missionName, row.missionHead);
      items.push_back(view->gameObject());
    }
  }
  // Hidden only after the clones are made. On a later tab switch the template is already inactive,
  // which is why each clone is switched on explicitly.
  SetActive(pickupView, false);
  // Only the first build replays the in-animation; a tab switch passes false and swaps the rows in
  // place.
  if (isWaitView) Modal::ModalManager::StartCoroutineByInstance(WaitView());
}

void MissionCardListModal::ClearCreatedCardList() {
  // Emptied before the views are destroyed, so that `items` afterwards holds only what the next
  // CreateCardList adds.
  for (const auto& item : std::exchange(items, {})) {
    if (item) Destroy(item);
  }
}

void MissionCardListModal::SetAllTabToggleInfo(std::vector<MissionCardListModalData> ranking,
                                               std::vector<MissionCardListModalData> hunt) {
  if (!tabToggleGroup) return;
  const auto bind = [&](const Ref<Toggle>& toggle, TabType tab,
                        std::vector<MissionCardListModalData> list) {
    if (!toggle) return;
    // Joining comes before the listener is added, so a change that joining makes to this toggle
    // does not build a list.
    toggle->SetGroup(tabToggleGroup);
    toggle->onValueChanged.AddListener(
        {this, [this, tab, list = std::move(list)](bool on) { OnTab(tab, on, list); }});
  };
  bind(toggle_RankinReward, TabType::RankingReward, std::move(ranking));
  bind(toggle_HuntReward, TabType::HuntReward, std::move(hunt));
}

void MissionCardListModal::OnTab(TabType tab, bool on,
                                 const std::vector<MissionCardListModalData>& list) {
  // A switch also reports the tab being left, with `on` false; acting on that call would rebuild
  // the list the player just left.
  if (!on) return;
  ClearCreatedCardList();
  CreateCardList(list, false);
  SetAllToggleInteractable(tab);
  // 1 is the top: the new list starts at its first row, wherever the previous one was scrolled to.
  if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1);
}

// The chosen tab takes no taps, so it can be neither rebuilt nor switched off by tapping it. With
// RankingReward chosen, the ranking toggle becomes false and the hunt toggle true.
void MissionCardListModal::SetAllToggleInteractable(TabType selectTab) {
  if (toggle_RankinReward) toggle_RankinReward->interactable = selectTab != TabType::RankingReward;
  if (toggle_HuntReward) toggle_HuntReward->interactable = selectTab != TabType::HuntReward;
}

Step MissionCardListModal::WaitView() {
  const Ref<MissionCardListModal> self = this;
  // The dialog may be destroyed during this frame, so what follows is guarded by `self` and not by
  // `this`.
  co_await NextFrame();
  // Shown again, the in-animation plays over the finished list.
  if (!self || !animInOut) co_return;
  SetActive(animInOut, false);
  SetActive(animInOut, true);
}

// A second tap on the backdrop, or the back key, while the out-animation plays would close the
// dialog again: the animation would start over and the opener's after-close action run twice.
void MissionCardListModal::Close() {
  if (closing) return;
  closing = true;
  // Started on the modal manager because the step goes on after the dialog is destroyed, to run
  // the opener's action.
  Modal::ModalManager::StartCoroutineByInstance(CloseProc(this, closeEvent));
}

// Works from its parameters alone. The dialog is tested again after the animation, since it may
// have gone meanwhile, and `onClosed` runs in either case, after Destroy was called.
Step MissionCardListModal::CloseProc(Ref<MissionCardListModal> dialog, Action<> onClosed) {
  if (dialog && dialog->animInOut) co_await dialog->animInOut->Out();
  if (dialog) Destroy(dialog->gameObject());
  if (onClosed) onClosed();
}

}  // namespace TAVRO::SceneMission
