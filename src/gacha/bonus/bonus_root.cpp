/*
 * Shows on the gacha page the next reward for drawing often enough, and opens the full list on a
 * tap. Init hides the pictures of the previous gacha, adds up the draws, picks the nearest reward
 * not yet reached and shows it as a card, an item or a collection. Pictures that must be loaded
 * arrive later and switch their own object on once they are there. The tap runs as a separate step
 * that opens the bonus dialog and waits until it is gone.
 */
#include "gacha/bonus/bonus_root.h"

#include <algorithm>

#include "content/bundles/manager.h"
#include "content/bundles/utility.h"
#include "content/images/general_image_manager.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "data/cards/card_data_manager.h"
#include "data/items/item_data_manager.h"
#include "engine/scene/instantiate.h"
#include "gacha/bonus/modal_bonus.h"
#include "gacha/gacha_coroutine_manager.h"
#include "gacha/reward_codes.h"
#include "gacha/widgets/icon_holder.h"
#include "net/response_cache.h"
#include "shop/entry.h"
#include "ui_common/card/card_parts_s_ui.h"
#include "ui_common/card/card_s_ui.h"
#include "ui_common/icons/icon_chara.h"
#include "ui_common/items/costume_icon_loader.h"
#include "ui_common/items/icon_loaders.h"

namespace TAVRO::Gacha {
namespace {

using namespace Codes;

using Localize::LocalizeManager;
using Network::CollectionType;
using Network::ResponseCache;

}  // namespace

// Adds up the draws over the gacha's modes: one mode with 3 and another with 10 give 13. Missing
// data counts as no draws, so the first reward is then the next one.
int DrawCount(const Data::GachaData* gachaData) {
  if (!gachaData || !gachaData->Data) return 0;
  int count = 0;
  for (const auto& mode : Data::NonNullRows(gachaData->Data->mode)) count += mode->count;
  return count;
}

// Works on a new list and leaves the given array as it was. Empty entries are dropped, so readers
// of the result need no null test, and rewards with the same need keep their order.
std::vector<Shared<CountReward>> ByNeedCount(const Array<Shared<CountReward>>& rewards) {
  std::vector<Shared<CountReward>> sorted;
  for (const auto& reward : rewards) {
    if (reward) sorted.push_back(reward);
  }
  std::ranges::stable_sort(sorted, {}, [](const auto& reward) { return reward->need_count; });
  return sorted;
}

// Reorders the given array itself, in either direction, in contrast to ByNeedCount. Empty entries
// are kept and go to the end both ways.
void SortByNeedCount(const Array<Shared<CountReward>>& rewards, bool mostFirst) {
  rewards.Sort([mostFirst](const Shared<CountReward>& a, const Shared<CountReward>& b) {
    // With one entry empty, the filled one comes first; with both empty the answer is false, as a
    // sort's comparison must not put two equal entries before each other.
    if (!a || !b) return a && !b;
    return mostFirst ? a->need_count > b->need_count : a->need_count < b->need_count;
  });
}

// Expects the list in rising order, as the first match is taken for the nearest. The test is
// strict, so a reward just reached is passed over: with needs of 10 and 30, 10 draws give the one
// at 30 and 30 draws give null.
Shared<CountReward> NextReward(const std::vector<Shared<CountReward>>& sorted, int drawCount) {
  const auto next = std::ranges::find_if(
      sorted, [drawCount](const auto& reward) { return drawCount < reward->need_count; });
  return next == sorted.end() ? nullptr : *next;
}

namespace UI {

COMPONENT(BonusRoot)

void BonusRoot::Init(const Array<Shared<CountReward>>& countRewards, Shared<Data::GachaData> data) {
  gachaData = std::move(data);
  // The strip is reused from gacha to gacha, so the picture objects are switched off first and the
  // branches below switch on what the new reward needs. Otherwise two rewards could show at once.
  for (const auto& hidden :
       {Ref<GameObject>(transParentCard->gameObject()),
        imageIconItem ? imageIconItem->gameObject() : nullptr, Ref<GameObject>(completeObj),
        charaIcon ? charaIcon->gameObject() : nullptr, Ref<GameObject>(goIconUserRoot),
        Ref<GameObject>(WallStill), Ref<GameObject>(goMarkMovie)})
    SetActive(hidden, false);
  const int draws = DrawCount(gachaData.get());
  SortByNeedCount(countRewards);
  const auto next = NextReward(ByNeedCount(countRewards), draws);
  // Set before the early return below, so the list can still be opened once the rewards are
  // complete.
  SetButtonListener(buttonOmake, {this, &BonusRoot::OnClick_Bonus});
  if (!next) {
    SetText(textOmake, LocalizeManager::Get("GACHA_BONUS_COMPLETE"));
    SetActive(completeObj, true);
    return;
  }
  // An id below 1 means that the reward is not of that kind, and the first id that is set decides:
  // card 0 with item 5 shows the item. A reward with none of the three still gets its text.
  if (next->card_id >= 1) {
    ShowCard(*next);
  } else if (next->item_id >= 1) {
    ShowItem(*next);
  } else if (next->collection_id >= 1) {
    // When the master data does not know the collection the pictures stay hidden, but the count
    // below is still written.
    if (const auto collection = ResponseCache::GetMasterCollection(next->collection_id))
      ShowCollection(*collection);
  }
  // The number is the draws still to go: a need of 30 after 12 draws gives 18. It cannot fall
  // below 1, because NextReward returns just rewards whose need is above the draw count.
  SetText(textOmake, LocalizeManager::FormatPlural("GACHA_BONUS_NEXT", next->need_count - draws));
}

template <class T>
Ref<T> BonusRoot::IconIn(const Ref<GameObject>& iconTemplate) {
  // The search includes inactive children, so an icon left from an earlier gacha is used again and
  // icons do not pile up in the holder.
  Ref<T> icon = transParentCard->GetComponentInChildren<T>(true);
  if (!icon) icon = MakeIconIn<T>(iconTemplate, transParentCard);
  // The holder can contain a card icon and a fragment icon from different gachas. The one wanted
  // now goes last, so that it is drawn over the other.
  icon->transform()->SetAsLastSibling();
  icon->gameObject()->SetActive(true);
  return icon;
}

void BonusRoot::ShowCard(const CountReward& reward) {
  const auto icon = IconIn<Common::Card::CardSUI>(cardSPrefab);
  bool shown = false;
  if (reward.card_type == kMemoryCard) {
    if (const auto card = Common::Card::WithMaster(
            Data::CardDataManager::GetMemoryCardByCardID_NoUser(reward.card_id, reward.card_lv))) {
      icon->Init(card->memoryCard, reward.card_lv, nullptr, nullptr, nullptr, true);
      shown = true;
    }
  } else if (reward.card_type == kCharaCard) {
    if (const auto card = Common::Card::WithMaster(
            Data::CardDataManager::GetCharaCardByCardID_NoUser(reward.card_id, reward.card_lv))) {
      icon->Init(card->charaCard, reward.card_lv, nullptr, nullptr, nullptr, true);
      shown = true;
    }
  }
  // The holder shows just when a card was found. For an unknown card or another card type the icon
  // still carries its former content, and hiding the holder keeps that off the page.
  SetActive(transParentCard, shown);
}

void BonusRoot::ShowItem(const CountReward& reward) {
  const auto item = Data::ItemDataManager::Get(reward.item_id);
  const auto master = item ? item->MasterData() : nullptr;
  if (!master) return;
  // A card fragment has its own icon and goes into the holder; other items are shown as a plain
  // picture loaded by path.
  if (master->item_type == kCardFragment) {
    IconIn<Common::Card::CardPartsSUI>(cardPartsSPrefab)
        ->Init(reward.item_id, nullptr, nullptr, nullptr, -1, -1, -1, false, false, {}, true, true);
    SetActive(transParentCard, true);
    return;
  }
  // Untagged: the shop's tag is for the pictures of collections.
  LoadIcon(master->ItemIconPath(), {}, {});
}

void BonusRoot::ShowCollection(const Network::Response::MasterCollection::List& collection) {
  const auto type = static_cast<CollectionType>(collection.collection_type);
  const int chara = collection.GetCharaId();
  // Some kinds have a fixed picture and it goes first. The switch below then adds what belongs to
  // the single collection, so a kind that ends in the default shows no more than this and the
  // character.
  if (const std::string_view picture = Common::CollectionKindPicture(type); !picture.empty())
    LoadImage(std::string(picture), "");
  Common::ShowCollectionChara(charaIcon, type, chara);
  switch (type) {
    case CollectionType::Costume:
      // The picture shows once its texture has come, never with an earlier one.
      if (imageIconItem)
        Shop::Utility::LoadCostumeImage(collection.collection_id, imageIconItem, nullptr);
      break;
    case CollectionType::Image:
      StartCoroutine(loadStill(ResponseCache::GetMasterCollection(collection.collection_id)));
      // The mark is set at once, while the still above is loading, so it can be seen a moment
      // earlier.
      SetActive(goMarkMovie, Common::IsMovingBackground(collection.collection_id));
      break;
    case CollectionType::Icon:
      Common::UserIconLoader::Load(Common::UserIconLoader::IconType::Small,
                                   collection.collection_id, {this, [this](Ref<Texture> texture) {
                                                                // No texture leaves the user icon's root hidden,
                                                                // where an empty frame would otherwise appear.
                                                                if (!texture) return;
                                                                SetTexture(imageIconUser, texture);
                                                                SetActive(goIconUserRoot, true);
                                                              }});
      break;
    case CollectionType::Still:
      StartCoroutine(loadStill(ResponseCache::GetMasterCollection(collection.collection_id)));
      break;
    case CollectionType::Frame:
      // Hides the plain picture first, so that the frame's picture appears just when its own
      // texture has come.
      SetActive(imageIconItem, false);
      Common::UserIconFrameLoader::Load(Common::UserIconFrameLoader::IconType::Item,
                                        collection.collection_id,
                                        {this, [this](Ref<Texture> texture) {
                                           if (!texture) return;
                                           SetTexture(imageIconItem, texture);
                                           SetActive(imageIconItem, true);
                                         }});
      break;
    default:
      break;
  }
}

void BonusRoot::LoadImage(std::string iconPath, std::string nextIconPath) {
  LoadIcon(std::move(iconPath), std::string(Shop::Utility::kGeneralImageTag),
           std::move(nextIconPath));
}

// Makes at most two attempts. The second goes through this same method with an empty next path, so
// a failure there ends with the picture hidden and cannot loop.
void BonusRoot::LoadIcon(std::string iconPath, std::string tag, std::string nextIconPath) {
  SetActive(imageIconItem, false);
  const Weak<BonusRoot> self = this;
  // The second path is tried whenever no picture came, a failed download or a file that is not
  // there alike; a picture that came but could not be stored stays. The picture shows only with
  // a texture: the strip stays on the page from gacha to gacha, and shown without one it would
  // hold the reward of the gacha seen before.
  OrbisUtil::GeneralImageManager::Load(iconPath,
                                       {this,
                                        [self, tag, nextIconPath](Ref<Texture> texture) {
                                          // The load can end after the strip is gone, so the weak
                                          // handle is turned into a strong one and tested before a
                                          // member is touched.
                                          const Ref<BonusRoot> root = self;
                                          if (!root) return;
                                          if (!texture) {
                                            if (!nextIconPath.empty())
                                              root->LoadIcon(nextIconPath, tag, {});
                                            return;
                                          }
                                          SetTexture(root->imageIconItem, texture);
                                          SetActive(root->imageIconItem, true);
                                        }},
                                       OrbisUtil::GeneralImageManager::LoadType::LoadOrDownload,
                                       tag, false);
}

// The record is taken by value, because the step goes on after its caller has returned and a
// reference could be left dangling across the wait.
Step BonusRoot::loadStill(Shared<Network::Response::MasterCollection::List> collectionMaster) {
  if (!collectionMaster) co_return;
  const std::string code = collectionMaster->collection_code;
  const Ref<AssetBundles::Operation> operation = AssetBundles::Manager::LoadAsset(
      AssetBundle::Utility::GetVestaireBgAssetBundleName(code), code, nullptr, "");
  co_await operation;
  // A failed load leaves the still's object hidden, as Init left it. It is switched on further
  // down, after the texture has been set, so an earlier gacha's still does not flash up.
  if (!operation || operation->Error() != AssetBundles::AssetBundleError::None) co_return;
  if (const Ref<Texture> texture = operation->GetAsset<Texture>()) {
    SetTexture(WallStillImage, texture);
    SetActive(WallStill, true);
  }
}

void BonusRoot::OnClick_Bonus() {
  // Run by the gacha's coroutine manager and not by the strip, so the step that opens the dialog
  // and waits for it is not tied to the strip staying active.
  GachaCoroutineManager::StartCoroutineByInstance(BonusListProc());
  Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Select);
}

Step BonusRoot::BonusListProc() {
  // Tested after the waits below, since the strip may have been destroyed while the dialog was
  // open and its button must not be touched then.
  const Ref<BonusRoot> self = this;
  if (const Ref<Modal::ModalBonus> dialog = Modal::Manager::GetBonusModal()) {
    dialog->Init(gachaData ? gachaData->GachaId() : -1, nullptr);
    // Its opening is the opener's to run, as the confirmation's is: nothing else plays its in-clip.
    co_await dialog->Enter();
    // The wait looks through a weak handle and ends once that yields no dialog, however the dialog
    // was closed.
    const Weak<Modal::ModalBonus> open = dialog;
    co_await While([open] { return static_cast<bool>(Ref<Modal::ModalBonus>(open)); });
  }
  // Reached both after the dialog has closed and when none could be had, so the button has its
  // listener again in either case.
  if (self) SetButtonListener(buttonOmake, {this, &BonusRoot::OnClick_Bonus}, true);
}

}  // namespace UI
}  // namespace TAVRO::Gacha
