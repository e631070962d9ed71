/*
 * Runs the showcase from opening to closing. Open turns toasts off, builds the card list from the
 * record and shows the first card through UpdateView; later choices come through OnSelectCard and
 * take the same path. UpdateView frees the previous card's assets, works out one layout number,
 * fills the views that belong to it and ends with the in-clip. The tap overlay is raised before a
 * card loads and lowered only by the inner Open, so each path that raises it has to end there.
 */
#include "home/pickup/modal_pickup.h"

#include "content/bundles/manager.h"
#include "content/emote/emote_player.h"
#include "content/localize/localize_manager.h"
#include "content/still/still_util.h"
#include "core/input/back_button_manager.h"
#include "core/notice/notice_wid_manager.h"
#include "engine/assets/resources.h"
#include "home/pickup/card_info.h"
#include "home/pickup/card_list_view_controller.h"
#include "home/pickup/character_controller.h"
#include "home/pickup/event_info.h"
#include "home/pickup/pickup_movie_player.h"
#include "home/pickup/reward_list.h"
#include "net/response_cache.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::Modal::Pickup {

using Common::Loading::LoadingManager;
using Network::Response::AppealCard;
using SceneHome::UI::NoticeWid::NoticeWidManager;

COMPONENT(ModalPickup)

namespace {

constexpr std::string_view kOutClip = "Pickup_Out";
constexpr std::string_view kSplashSortingLayer = "SplashScreen";

/// The overlay that holds taps off while a card's art loads.
void ShowTapBlocker(bool shown) { LoadingManager::SetSimpleLoading(shown, false, true, false); }

void ShowRoots(const std::vector<Ref<GameObject>>& roots, bool shown) {
  for (const auto& root : roots) UIBase::SetActive(root, shown);
}

}  // namespace

const std::map<ModalPickup::From, std::string_view>& ModalPickup::headerLabels() {
  static const std::map<From, std::string_view> labels = {{From::Gacha, "HOME_APP_GACHA"},
                                                          {From::Event, "HOME_APP_EVENT"},
                                                          {From::Banner, "PICKUP_RETURN_BANNER"}};
  return labels;
}

// The result also indexes rewardLists and characterControllers, so the order of those lists must
// match the layout constants. An animated card with a costume gives 2, while one with neither
// costume nor battle picture gives 1, the same as a plain still card.
int ModalPickup::LayoutOf(bool isAnime, bool isCostume, bool isBattleImage) {
  if (!isCostume && !isBattleImage) return kLayoutPlain;
  return isAnime ? kLayoutAnimeWithCostumeOrBattleImage : kLayoutCostumeOrBattleImage;
}

// `isNormal` means that the card has a costume or a battle picture. An animated card with a
// costume gets "Pickup_In_Move_02"; the empty showcase passes false twice and gets "Pickup_In_02".
std::string_view ModalPickup::InClipName(bool isAnime, bool isNormal) {
  if (isAnime) return isNormal ? "Pickup_In_Move_02" : "Pickup_In_Move";
  return isNormal ? "Pickup_In_01" : "Pickup_In_02";
}

void ModalPickup::OnEnable() {
  ModalBase::OnEnable();
  // Kept in a member so that OnDisable takes away the same action that was registered here.
  backAction = {this, &ModalPickup::closeAction};
  BackButtonManager::SetBackAction(backAction);
}

void ModalPickup::OnDisable() {
  BackButtonManager::DelBackAction(backAction);
  ModalBase::OnDisable();
}

Step ModalPickup::Open(Shared<AppealCard> appealCard, From openedFrom, bool revival) {
  from = openedFrom;
  bRevival = revival;
  const auto label = headerLabels().find(from);
  if (titleBase) {
    titleBase->SetBackAppMode(
        label == headerLabels().end() ? "" : Localize::LocalizeManager::Get(label->second),
        {this, &ModalPickup::closeAction}, true);
  }
  // Must be read before the next line turns toasts off, since Close puts this value back.
  bPrevNotice = NoticeWidManager::EnableNoticeToast();
  NoticeWidManager::SetEnableNoticeToastImmediate(false, from == From::Event);
  // Without a record, Open ends before the overlay is raised, so the player can still use the
  // header to close.
  if (!appealCard) co_return;

  SetData(appealCard);
  ShowTapBlocker(true);
  cardListVC->Init(cardDatas);
  SetActive(goCardNoneRoot, cardDatas.empty());
  if (cardDatas.empty()) {
    // Nothing is shown, so no card's in-clip would lift the overlay: the player gets the empty
    // showcase to close.
    SetActive(cardInfo, false);
    SetActive(eventInfo, false);
    ShowRoots(goNormalRewardRoots, false);
    ShowRoots(goAnimeRewardRoots, false);
    ShowRoots(goAnimeAndEmoteOrBattleImageRewardRoots, false);
    SetActive(goRawImageMovie, false);
    SetActive(cardListVC, false);
    co_await Open(false, false);
  } else {
    co_await UpdateView(cardDatas.front(), bRevival);
  }
  // Attached only after the first card's in-clip has finished; until then a choice in the list
  // does not reach OnSelectCard from here.
  cardListVC->OnSelect = {this, &ModalPickup::OnSelectCard};
}

void ModalPickup::OnSelectCard(Shared<ICardData> cardData) {
  // Choosing the card already shown does nothing, so its art is not freed and loaded again.
  if (!cardData || cardData->CardId() == currentSelectCardId) return;
  // Has to come before UpdateView, which overwrites currentSelectCardId with the new card's id.
  StartCoroutine(Unloadstill(currentSelectCardId, cardData->MovieStillType() > 0 ? 1 : 0));
  ShowTapBlocker(true);
  StartCoroutine(UpdateView(cardData, bRevival));
}

void ModalPickup::SetData(const Shared<AppealCard>& appealCard) {
  cardDatas.clear();
  // The record itself is put in order, so whoever holds it next sees the showcase's order.
  appealCard->list.Sort(
      [](const auto& a, const auto& b) { return a && (!b || a->sort_no < b->sort_no); });
  const auto& master = Network::ResponseCache::Tables();
  for (const auto& row : appealCard->list) {
    // The sort puts null rows last, and they are dropped here together with rows outside their
    // period.
    if (!row || !row->IsInPeriod()) continue;
    // Character cards are looked up first, so an id found in both tables becomes a character card.
    // An id found in neither adds nothing to the list.
    if (const auto chara = master.GetCharaCard(row->id)) {
      cardDatas.push_back(
          MakeShared<CharaCardData>(chara, appealCard->target_access, row->movie_still_type));
    } else if (const auto memory = master.GetMemoryCard(row->id)) {
      cardDatas.push_back(
          MakeShared<MemoryCardData>(memory, appealCard->target_access, row->movie_still_type));
    }
  }
}

Step ModalPickup::UpdateView(Shared<ICardData> cardData, bool revival) {
  // Set before the first wait, so that a second tap on the same card during loading is already
  // recognised as a repeat.
  currentSelectCardId = cardData->CardId();
  // The tagged assets are released before the views below ask for the new card's; done after them,
  // it would hit what they had just loaded under the same tag.
  AssetBundles::Manager::UnloadAssetByTag(std::string(ASSET_TAG));
  co_await Resources::UnloadUnusedAssets();
  cardInfo->Init(cardData);
  const bool isCostume = cardData->IsTreeReward(Network::TreeRewardType::Costume);
  const bool isBattleImage = cardData->BattleImageNo() != 0;
  const bool isAnime = cardData->IsAnime();
  const int layout = LayoutOf(isAnime, isCostume, isBattleImage);
  // The layout has a single value, so at most one of the three groups of roots is shown and the
  // other two are hidden.
  ShowRoots(goNormalRewardRoots, layout == kLayoutCostumeOrBattleImage);
  ShowRoots(goAnimeRewardRoots, layout == kLayoutPlain);
  ShowRoots(goAnimeAndEmoteOrBattleImageRewardRoots,
            layout == kLayoutAnimeWithCostumeOrBattleImage);
  SetActive(goRawImageMovie, isAnime);
  // A layout may have no reward list or no character controller: an index past the end or an empty
  // reference is skipped, and the rest of the card still shows.
  if (layout < static_cast<int>(rewardLists.size()) && rewardLists[layout])
    rewardLists[layout]->Init(cardData, isCostume, isBattleImage);
  eventInfo->Init(cardData, revival);
  if (isAnime) moviePlayer->LoadAndPlay(cardData->CardId());
  if (layout < static_cast<int>(characterControllers.size()) && characterControllers[layout])
    characterControllers[layout]->Init(cardData, isCostume, isBattleImage);
  co_await Open(isAnime, isCostume || isBattleImage);
}

// The overlay is lifted once the in-clip has ended, or at once when there is no animator.
Step ModalPickup::Open(bool isAnime, bool isNormal) {
  if (anmInOut) {
    anmInOut->SetAnimationName(std::string(InClipName(isAnime, isNormal)), std::string(kOutClip));
    anmInOut->ResetAnimations();
    co_await anmInOut->In();
  }
  ShowTapBlocker(false);
}

// Still data is released only for a card whose is_movie_still is 1, but the sweep for unused
// assets runs for any id, even one in neither table.
Step ModalPickup::Unloadstill(int cardid, int image_no) {
  const auto& master = Network::ResponseCache::Tables();
  if (const auto chara = master.GetCharaCard(cardid)) {
    if (chara->is_movie_still == 1)
      Util::Still::StillUtil::UnloadStillData(chara->card_code, image_no);
  } else if (const auto memory = master.GetMemoryCard(cardid)) {
    if (memory->is_movie_still == 1)
      Util::Still::StillUtil::UnloadStillData(memory->card_code, image_no);
  }
  co_await Resources::UnloadUnusedAssets();
}

void ModalPickup::closeAction() { StartCoroutine(Close()); }

// Destroy comes last because the steps before it still use this object's members. The owner's
// OnClose therefore runs with toasts already restored and the modal still in place.
Step ModalPickup::Close() {
  co_await ModalBase::Close();
  NoticeWidManager::SetEnableNoticeToastImmediate(bPrevNotice, from == From::Event);
  if (OnClose) OnClose();
  Destroy(gameObject());
}

void ModalPickup::ChangeSortingLayer() {
  // The puppets draw inside these canvases and move with them.
  for (const auto& childCanvas : GetComponentsInChildren<engine::Canvas>(true))
    childCanvas->sortingLayerName = kSplashSortingLayer;
}

}  // namespace TAVRO::Modal::Pickup
