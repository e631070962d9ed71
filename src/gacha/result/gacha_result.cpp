/*
 * Shows what a draw gave: rows for the prizes, a strip for a count reward, and an OK button to
 * leave. GachaResult::Init builds the rows while the screen is hidden. Enter then slides it in,
 * lets converted cards turn into their items, and only at the end opens the three ways out: the
 * button, the background and the back key. The rows are kept in three lists, and only the list of
 * converted cards takes part in that change. OnClick_Ok closes the three ways out before it starts
 * Exit, so Init, Enter and Exit follow one another for each draw.
 */
#include "gacha/result/gacha_result.h"

#include <algorithm>

#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/input/back_button_manager.h"
#include "core/scene/scene_manager.h"
#include "data/cards/card_data_manager.h"
#include "data/gacha/gacha_data_manager.h"
#include "data/items/item_data_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "engine/scene/instantiate.h"
#include "gacha/bonus/bonus_root.h"
#include "gacha/modal/gacha_modal_manager.h"
#include "gacha/reward_codes.h"
#include "net/response_cache.h"
#include "ui_common/card/card_info_modal.h"
#include "ui_common/card/card_parts_s_ui.h"
#include "ui_common/card/card_s_ui.h"
#include "ui_common/card/modal_card_parts.h"
#include "ui_common/items/item_s_ui.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::Gacha::UI {
namespace {

using namespace Codes;

using Localize::LocalizeManager;
using Util::Sound::SeId;
using Util::Sound::SePlayer;

// Seconds that a converted card can still be seen as a card once the screen has slid in. Enter
// waits this long even when no card was converted.
constexpr float kItemChangeDelay = 0.3f;

// Switches the copy on before returning it, so a caller's Init runs on an active object. Copy
// below leaves that step to its caller.
template <class T>
Ref<T> Make(const Ref<GameObject>& prefab, const Ref<Transform>& parent) {
  const Ref<GameObject> made = Instantiate(prefab, parent);
  made->SetActive(true);
  return made->GetComponent<T>();
}

/// A row copied from its template, left as the template is until it has been set up.
template <class T>
Ref<T> Copy(const Ref<GameObject>& prefab, const Ref<Transform>& parent) {
  return Instantiate(prefab, parent)->GetComponent<T>();
}

// Gives -1 for an id without a master row, so callers can compare the type without a null check of
// their own.
int ItemTypeOf(int itemId) {
  const auto master = Network::ResponseCache::Tables().GetItem(itemId);
  return master ? master->item_type : -1;
}

}  // namespace

COMPONENT(ResultCardInfo)
COMPONENT(ResultCardPartsInfo)
COMPONENT(ResultBonusInfo)
COMPONENT(GachaResultViewController)
COMPONENT(GachaResult)

void ResultCardInfo::Awake() {
  UIBase::Awake();
  // The badge starts hidden in the template; a row may wake only after Init has shown it.
  SetText(textUseSkill, LocalizeManager::Get("GACHA_RESULT_TYPE_USESKILL"));
}

// Shared by both card kinds. With a converted item the row holds two icons, the card in view and
// the item hidden behind it, and the card gets no click action, since it is about to be replaced.
// Without one, a click opens the card's dialog.
template <class Card>
void ResultCardInfo::InitCard(const Shared<Card>& card, int level,
                              const Shared<Network::Response::CardResult::Item>& convertedItem,
                              bool isUseSkill, bool isNew) {
  const Ref<Common::Card::CardSUI> icon = Make<Common::Card::CardSUI>(cardSPrefab, cardSTrans);
  const Action<> onClick =
      convertedItem ? Action<>() : Action<>{this, &ResultCardInfo::On_ClickCard};
  // The two data types name their card member differently, so the choice has to be made at compile
  // time: a plain if would not compile for either type.
  if constexpr (std::is_same_v<Card, Data::CharaCardData>) {
    icon->Init(card->charaCard, level, onClick, nullptr, nullptr, true);
  } else {
    icon->Init(card->memoryCard, level, onClick, nullptr, nullptr, true);
  }
  icon->SetNewMark(isNew);
  SetActive(cardSTrans, true);
  // The item icon is built now but kept hidden, which leaves ItemChange with nothing to create,
  // only two holders to switch.
  if (convertedItem) {
    Make<Common::Item::ItemSUI>(itemSPrefab, itemSTrans)
        ->Init(convertedItem->id, convertedItem->count);
    SetActive(itemSTrans, false);
  }
  SetActive(useSkillObj, isUseSkill);
}

// Keeps the card as well as drawing it: OpenCardInfoModal tells the card's kind by which of the
// two data members is set, so a row must be given only one of them.
void ResultCardInfo::Init(const Shared<Data::CharaCardData>& card, int level,
                          const Shared<Network::Response::CardResult::Item>& convertedItem,
                          bool isUseSkill, bool isNew) {
  charaCardData = card;
  InitCard(card, level, convertedItem, isUseSkill, isNew);
}

void ResultCardInfo::Init(const Shared<Data::MemoryCardData>& card, int level,
                          const Shared<Network::Response::CardResult::Item>& convertedItem,
                          bool isUseSkill, bool isNew) {
  memoryCardData = card;
  InitCard(card, level, convertedItem, isUseSkill, isNew);
}

// A plain item is in view from the start and has no click action. Neither card member is set.
void ResultCardInfo::Init(int itemId, int getCount) {
  Make<Common::Item::ItemSUI>(itemSPrefab, itemSTrans)->Init(itemId, getCount);
  SetActive(itemSTrans, true);
  SetActive(useSkillObj, false);
}

// The holders are swapped first, so a row without an animation still ends up showing its item. The
// animation component may be disabled and is enabled before it plays.
void ResultCardInfo::ItemChange() {
  SetActive(cardSTrans, false);
  SetActive(itemSTrans, true);
  if (!anim) return;
  if (!anim->enabled()) anim->SetEnabled(true);
  anim->Play();
}

// False without an animation, so such a row never holds up the wait in Enter.
bool ResultCardInfo::IsPlaying() const { return anim && anim->isPlaying(); }

void ResultCardInfo::On_ClickCard() {
  Modal::Manager::StartCoroutineByInstance(OpenCardInfoModal());
  SePlayer::PlaySE(SeId::Select);
}

// Runs for as long as the dialog exists: after setting it up, the step waits until the reference
// to it turns false. If no dialog could be had, it ends at once.
Step ResultCardInfo::OpenCardInfoModal() {
  const Ref<TAVRO::Modal::CardInfoModal> dialog = Modal::Manager::GetCardInfoModal();
  if (!dialog) co_return;
  // The dialog registers its canvas with the scene and takes the UI camera as it wakes.
  if (const auto canvas = dialog->Canvas()) canvas->sortingOrder += 1;
  const int cardId = charaCardData    ? charaCardData->master().card_id
                     : memoryCardData ? memoryCardData->master().card_id
                                      : 0;
  // A reward view: no team data, no tree button or reopen object, no still button.
  constexpr bool kRewardInfo = true;
  constexpr bool kNoTeamSins = false;
  constexpr bool kNoStillButton = false;
  // The dialog gets card data looked up again by id, not the object the row holds, which AddLot
  // fetched through the _NoUser lookup.
  if (charaCardData) {
    dialog->Init(Data::CardDataManager::GetCharaCardByCardID(cardId), nullptr, nullptr, kRewardInfo,
                 kNoTeamSins, nullptr, nullptr, kNoStillButton);
  } else {
    dialog->Init(Data::CardDataManager::GetMemoryCardByCardID(cardId), nullptr, nullptr,
                 kRewardInfo, kNoTeamSins, nullptr, nullptr, kNoStillButton);
  }
  const Weak<TAVRO::Modal::CardInfoModal> open = dialog;
  co_await While([open] { return static_cast<bool>(Ref<TAVRO::Modal::CardInfoModal>(open)); });
}

void ResultCardPartsInfo::Init(Shared<Data::CardFragmentData> fragment, int getCount) {
  if (!fragment || !fragment->master_fragment()) return;
  cardFragmentData = std::move(fragment);
  Make<Common::Card::CardPartsSUI>(partsSPrefab, partsTrans)
      ->Init(cardFragmentData->master_fragment()->item_id,
             {this, &ResultCardPartsInfo::On_ClickIcon}, nullptr, nullptr, getCount);
  SetActive(partsTrans, true);
}

void ResultCardPartsInfo::On_ClickIcon() {
  Modal::Manager::StartCoroutineByInstance(OpenCardPartsInfoModal());
  SePlayer::PlaySE(SeId::Select);
}

Step ResultCardPartsInfo::OpenCardPartsInfoModal() {
  const Ref<GameObject> dialog =
      TAVRO::Modal::ModalManager::OpenCardPartsDetail(cardFragmentData, nullptr, true)
          ->gameObject();
  co_await While([dialog] { return static_cast<bool>(dialog); });
}

// Counts from the first reached reward to the end of the list, so the rows must run from the
// largest need_count down. With needs of 30, 20 and 10 and a drawCount of 20, the first match is
// the 20, and the two rows from there to the end give 2. In rising order the same search would
// stop at the 10 and give 3.
int ResultBonusInfo::RewardsReached(const Network::Response::MasterGacha::List& master,
                                    int drawCount) {
  SortByNeedCount(master.count_reward, true);
  const auto rewards = Data::NonNullRows(master.count_reward);
  const auto reached = std::ranges::find_if(
      rewards, [drawCount](const auto& reward) { return reward->need_count <= drawCount; });
  if (reached == rewards.end()) return 0;
  return static_cast<int>(rewards.end() - reached);
}

void ResultBonusInfo::Init(const Shared<Network::Response::GachaResult::CountReward>& reward,
                           int gachaId) {
  if (!reward) return;
  // The strip stays in the scene from draw to draw: the icon of an earlier reward goes before
  // this one's is made, or the two would pile up in the holder.
  for (const Ref<Transform>& icon : std::vector<Ref<Transform>>(transParent->children()))
    Destroy(icon->gameObject());
  const auto gacha = Data::GachaDataManager::Get(gachaId, true);
  const auto master = gacha ? gacha->MasterData() : nullptr;
  if (master && !master->count_reward.empty()) {
    // The draw count is the sum over all the gacha's modes: counts of 10 and 20 make 30. A master
    // row is only found through gacha, so gacha needs no second null check here.
    int draws = 0;
    for (const auto& mode : Data::NonNullRows(gacha->Data->mode)) draws += mode->count;
    if (const int reached = RewardsReached(*master, draws); reached > 0)
      SetText(textOmakeGet, LocalizeManager::FormatPlural("GACHA_RESULT_BONUS_INFO", reached));
  }
  // One icon at most is made, by the first kind that fits: a card, then a fragment, then another
  // item, then a collection entry. A reward with both a card and an item id shows the card.
  const auto& card = reward->card_result;
  if (card && card->card_id > 0) {
    const auto icon = Make<Common::Card::CardSUI>(cardSPrefab, transParent);
    if (card->card_type == kMemoryCard) {
      if (const auto view =
              Data::CardDataManager::GetMemoryCardByCardID_NoUser(card->card_id, kViewLevel))
        icon->Init(view->memoryCard, card->card_lv, nullptr, nullptr, nullptr, true);
    } else if (const auto view =
                   Data::CardDataManager::GetCharaCardByCardID_NoUser(card->card_id, kViewLevel)) {
      icon->Init(view->charaCard, card->card_lv, nullptr, nullptr, nullptr, true);
    }
  } else if (reward->item_id > 0 && ItemTypeOf(reward->item_id) == kCardFragment) {
    Make<Common::Card::CardPartsSUI>(cardPartsSPrefab, transParent)->Init(reward->item_id);
  } else if (reward->item_id > 0) {
    Make<Common::Item::ItemSUI>(itemSPrefab, transParent)->Init(reward->item_id, reward->get_count);
  } else if (reward->collection_id > 0) {
    Make<Common::Item::ItemSUI>(itemSPrefab, transParent)->InitCollection(reward->collection_id);
  }
}

// Each list is emptied before its rows are destroyed, so no list is left holding a destroyed row,
// and a second call finds nothing to do.
void GachaResultViewController::Clear() {
  for (auto* list : {&convertedCardList, &cardList}) {
    for (const Ref<ResultCardInfo>& row : std::exchange(*list, {})) {
      if (row) Destroy(row->gameObject());
    }
  }
  for (const Ref<ResultCardPartsInfo>& row : std::exchange(cardPartsList, {})) {
    if (row) Destroy(row->gameObject());
  }
}

// The rows of the last draw go first, as the lists are only ever added to. The new rows are
// switched on together, after every lot has been set up.
void GachaResultViewController::Init(const Network::Response::GachaResult& response) {
  Clear();
  for (const auto& lot : Data::NonNullRows(response.lot)) AddLot(*lot);
  for (const auto* list : {&cardList, &convertedCardList}) {
    for (const Ref<ResultCardInfo>& row : *list) row->gameObject()->SetActive(true);
  }
  for (const Ref<ResultCardPartsInfo>& row : cardPartsList) row->gameObject()->SetActive(true);
}

void GachaResultViewController::AddParts(int itemId, int count) {
  const auto row = Copy<ResultCardPartsInfo>(cardPartsCloneObj->gameObject(),
                                             cardPartsCloneObj->transform()->parent());
  row->Init(Data::CardDataManager::GetCardFragmentByItemId(itemId), count);
  cardPartsList.push_back(row);
}

// Sorts a lot into one of three cases: no card, which gives an item or fragment row; a card that
// was kept; and a card of type kRelease, which was turned into an item. A lot whose master data or
// card cannot be found adds no row.
void GachaResultViewController::AddLot(const Network::Response::GachaResult::Lot& lot) {
  using Data::CardDataManager;
  const auto& result = lot.card_result;
  const auto newRow = [this] {
    return Copy<ResultCardInfo>(cardCloneObj->gameObject(), cardCloneObj->transform()->parent());
  };
  if (!result || result->card_id <= 0) {
    if (lot.item_id <= 0 || !Network::ResponseCache::Tables().GetItem(lot.item_id)) return;
    if (ItemTypeOf(lot.item_id) == kCardFragment) return AddParts(lot.item_id, lot.get_count);
    const auto row = newRow();
    row->Init(lot.item_id, lot.get_count);
    cardList.push_back(row);
    return;
  }
  if (result->result_type != kRelease) {
    // At most one of the two marks is set, as they test the same result_type: the skill badge for
    // kOverlaid, the new mark for kGain. Other types show the bare card.
    const bool skill = result->result_type == kOverlaid;
    const bool isNew = result->result_type == kGain;
    if (result->card_type == kMemoryCard) {
      const auto card = CardDataManager::GetMemoryCardByCardID_NoUser(result->card_id, kViewLevel);
      if (!card) return;
      const auto row = newRow();
      row->Init(card, result->card_lv, nullptr, skill, isNew);
      cardList.push_back(row);
    } else {
      const auto card = CardDataManager::GetCharaCardByCardID_NoUser(result->card_id, kViewLevel);
      if (!card) return;
      const auto row = newRow();
      row->Init(card, result->card_lv, nullptr, skill, isNew);
      cardList.push_back(row);
    }
    return;
  }
  // Only the first converted item is looked at; a row has room for one.
  if (result->item.empty() || !result->item[0]) return;
  const auto& converted = result->item[0];
  const auto item = Data::ItemDataManager::Get(converted->id);
  if (!item || !item->MasterData()) return;
  // A card turned into fragments is shown as fragments from the start, with no change from card to
  // item. The fragment is checked here because AddParts adds its row whatever the lookup gives.
  if (item->ItemType() == kCardFragment) {
    const auto fragment = CardDataManager::GetCardFragmentByItemId(converted->id);
    if (!fragment || !fragment->master_fragment()) return;
    return AddParts(converted->id, converted->count);
  }
  Ref<ResultCardInfo> row;
  if (result->card_type == kMemoryCard) {
    const auto card = Common::Card::WithMaster(
        CardDataManager::GetMemoryCardByCardID_NoUser(result->card_id, kViewLevel));
    if (!card) return;
    row = newRow();
    row->Init(card, result->card_lv, converted, false, false);
  } else if (result->card_type == kCharaCard) {
    const auto card = Common::Card::WithMaster(
        CardDataManager::GetCharaCardByCardID_NoUser(result->card_id, kViewLevel));
    if (!card) return;
    row = newRow();
    row->Init(card, result->card_lv, converted, false, false);
  } else {
    row = newRow();
    row->Init(lot.item_id, lot.get_count);
  }
  // Kept apart from cardList because PlayItemChange would hide the card of every row it finds
  // here.
  convertedCardList.push_back(row);
}

// One sound serves all the rows, and without converted cards there is none.
void GachaResultViewController::PlayItemChange() {
  if (convertedCardList.empty()) return;
  for (const Ref<ResultCardInfo>& row : convertedCardList) {
    if (row) row->ItemChange();
  }
  SePlayer::PlaySE(SeId::CardDuplicateSand);
}

bool GachaResultViewController::IsPlayingItemChange() const {
  return std::ranges::any_of(
      convertedCardList, [](const Ref<ResultCardInfo>& row) { return row && row->IsPlaying(); });
}

void GachaResult::Awake() {
  UIBase::Awake();
  SetText(textTitle, LocalizeManager::Get("GACHA_RESULT_TITLE"));
}

// An empty response returns before anything is touched. Otherwise the screen is made ready but
// left hidden and locked, with OK and the background off, until Enter shows it.
void GachaResult::Init(const Shared<Network::Response::GachaResult>& response, int gachaId) {
  if (!response || response->lot.empty()) return;
  resultManyView->Init(*response);
  resultManyView->gameObject()->SetActive(true);
  okButton->seId = SeId::DecideBig;
  okButton->Init(LocalizeManager::Get("GACHA_RESULT_OK"), {this, &GachaResult::OnClick_Ok}, true);
  okButton->SetButtonInteractable(false);
  SetEventTriggerOnClick(eventTriggerBack, nullptr);
  // The results stay in the scene from draw to draw: a draw without a count reward must not show
  // the strip of an earlier one.
  SetActive(bonusInfo, !response->count_reward.empty());
  if (!response->count_reward.empty()) {
    if (bonusInfo) bonusInfo->Init(response->count_reward[0], gachaId);
    if (animInOut)
      animInOut->SetAnimationName(std::string(WidOmakeInClipName), std::string(WidOutClipName));
  }
  rootObj->SetActive(false);
}

// The back key is stopped for the whole entrance and handed to OK only when the last item change
// is over, so the screen cannot be closed while rows are still changing. Without animInOut neither
// Enter nor Exit does anything, and the root stays hidden as Init left it.
Step GachaResult::Enter() {
  if (!animInOut) co_return;
  rootObj->SetActive(true);
  // Stopped as the root shows rather than when the results wake: they wake with the gacha, and
  // the back key would be dead on its top until the first draw.
  BackButtonManager::BackStop(true);
  okButton->SetButtonInteractable(false);
  SePlayer::PlaySE(SeId::ShowPopup);
  co_await animInOut->In();
  co_await Seconds(kItemChangeDelay);
  resultManyView->PlayItemChange();
  co_await While([this] { return resultManyView->IsPlayingItemChange(); });
  BackButtonManager::BackStop(false);
  BackButtonManager::SetBackAction(closeAction());
  okButton->SetButtonInteractable(true);
  SetEventTriggerOnClick(eventTriggerBack, {this, &GachaResult::OnClick_Ok});
}

Step GachaResult::Exit() {
  if (!animInOut) co_return;
  SePlayer::PlaySE(SeId::ShowPopup);
  co_await animInOut->Out();
  // The player may have left the gacha, and the results with it, while they slid away.
  if (!rootObj) co_return;
  rootObj->SetActive(false);
  // Init picks the bonus clip only for a draw with a count reward and never sets the plain one, so
  // it is put back here for the next draw.
  animInOut->SetAnimationName(std::string(WidInClipName), std::string(WidOutClipName));
}

// The lesson's close does just what OK does, the lesson's step included, so one action serves the
// back key before and after it. Chosen by the lesson's step at each end, the action taken off
// would differ from the one put on once OK has moved the lesson past that step, and the stale one
// would stay on the back stack, taking the presses meant for the screen below.
Action<> GachaResult::closeAction() { return {this, &GachaResult::OnClick_Ok}; }

void GachaResult::OnClick_Ok() {
  // Once: the button, the background and the back key all end here. The back key stays live
  // until the results are hidden, and a press while they slide away would play the closing,
  // sound and slide, over again.
  BackButtonManager::DelBackAction(closeAction());
  SetEventTriggerOnClick(eventTriggerBack, nullptr);
  okButton->SetButtonInteractable(false);
  // Exit is run by the scene manager, not by this object, and can outlast the screen; hence its
  // check of rootObj after the slide.
  OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(Exit());
  // Called through a copy, so the action may clear or replace onOkTutorial while it runs. It does
  // not wait for the slide out to finish.
  if (const Action<> tutorial = onOkTutorial) tutorial();
}

// Covers a screen that is switched off without OK, whose back action would otherwise stay
// registered.
void GachaResult::OnDisable() {
  BackButtonManager::DelBackAction(closeAction());
  UIBase::OnDisable();
}

void GachaResult::OnDestroy() {
  onOkTutorial = nullptr;
  UIBase::OnDestroy();
}

}  // namespace TAVRO::Gacha::UI
