/*
 * Builds the icon of one reward and gives back the name to print beside it. The three Place
 * methods look the reward up first, create the icon from a template through Make, and return an
 * empty name when the lookup fails. Tapping an icon opens a detail, and the pause and resume
 * actions are run around it so that the reward dialog's watch is held meanwhile. A missing
 * template costs the icon but not the name, so a row can still show its text.
 */
#include "events/reward/reward_icon.h"

#include "content/sound/se_player.h"
#include "data/cards/card_data_manager.h"
#include "data/items/item_data_manager.h"
#include "engine/scene/instantiate.h"
#include "events/entry.h"
#include "net/enums/card.h"
#include "net/enums/shop.h"
#include "net/response_cache.h"
#include "ui_common/card/card_info_modal.h"
#include "ui_common/card/card_parts_s_ui.h"
#include "ui_common/card/card_s_ui.h"
#include "ui_common/items/item_s_ui.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::SceneQuest::UI::Event {
namespace {

using Data::CardDataManager;

/// An unowned card is looked up at its first level and shows the level of that record.
constexpr int kViewLevel = 1;
constexpr int kRecordLevel = -1;

// Gives null when the template or the parent is missing, or when the copy carries no T, so callers
// test the result before using it. The copy is switched on because a template may be stored
// inactive.
template <class T>
Ref<T> Make(const Ref<GameObject>& prefab, const Ref<Transform>& parent) {
  if (!prefab || !parent) return nullptr;
  const Ref<GameObject> made = Instantiate(prefab, parent);
  made->SetActive(true);
  return made->GetComponent<T>();
}

}  // namespace

std::string RewardIconMaker::PlaceItem(const Ref<Transform>& parent, int itemId, int count) const {
  const auto item = Data::ItemDataManager::Get(itemId);
  // An item can be known to the store and still have no master record, so both lookups must
  // succeed before the type or the title is read.
  const auto master = item ? item->MasterData() : nullptr;
  if (!master) return "";
  if (item->ItemType() == ToInt(Network::ItemType::CardFragment)) {
    if (const auto icon = Make<Common::Card::CardPartsSUI>(cardParts_S_Prefab, parent)) {
      // The tap comes long after this method has returned, when the maker it was called on may be
      // gone. The action therefore carries its own copy of the maker, with its actions and tag.
      const RewardIconMaker maker = *this;
      icon->Init(itemId,
                 {icon,
                  [maker, itemId] {
                    // Held before the detail opens; resume is handed to the detail as its closing
                    // action.
                    if (maker.pause) maker.pause();
                    TAVRO::Modal::ModalManager::OpenCardPartsDetail(
                        CardDataManager::GetCardFragmentByItemId(itemId), maker.resume, true);
                  }},
                 nullptr, nullptr, count, -1, -1, false, false, maker.tagName, false, true);
    }
  } else if (const auto icon = Make<Common::Item::ItemSUI>(itemS_Prefab, parent)) {
    icon->Init(item, count, -1, -1, false, false, nullptr, -1, tagName);
    // An item icon opens its info view by itself, so the hold hangs on the icon's two hooks
    // instead of on a tap action.
    icon->OnOpenViewItemInfoAction = pause;
    icon->OnCloseViewItemInfoAction = resume;
  }
  return master->title;
}

std::string RewardIconMaker::PlaceCollection(const Ref<Transform>& parent, int collectionId,
                                             bool& placed) const {
  const auto collection = Network::ResponseCache::Tables().GetCollection(collectionId);
  // Set before the early return, so the caller's flag is written on both paths. It speaks of the
  // master data and not of the icon: a known collection without an item template still gives true
  // and its title.
  placed = static_cast<bool>(collection);
  if (!collection) return "";
  if (const auto icon = Make<Common::Item::ItemSUI>(itemS_Prefab, parent)) {
    icon->InitCollection(collectionId);
    icon->OnOpenViewItemInfoAction = pause;
    icon->OnCloseViewItemInfoAction = resume;
  }
  return collection->title;
}

std::string RewardIconMaker::PlaceCard(const Ref<Transform>& parent, int cardId, int cardType,
                                       int count) const {
  Shared<Data::CharaCardData> chara;
  Shared<Data::MemoryCardData> memory;
  std::string name;
  // An unowned card's view exists whether or not the master data knows the card: one it does not
  // know has no name to read, and reading it would end the whole row before its count and button.
  if (cardType == ToInt(Network::CardType::Memory)) {
    memory = CardDataManager::GetMemoryCardByCardID_NoUser(cardId, kViewLevel);
    if (memory && !memory->master_memoryCard()) memory = nullptr;
    if (memory) name = memory->master().card_name;
  } else if (cardType == ToInt(Network::CardType::Character)) {
    chara = CardDataManager::GetCharaCardByCardID_NoUser(cardId, kViewLevel);
    if (chara && !chara->master_charaCard()) chara = nullptr;
    if (chara) name = chara->master().card_name;
  }
  // Also reached by a card type that is neither of the two above. Leaving before Make keeps an
  // empty icon out of the row.
  if (!chara && !memory) return "";
  const auto icon = Make<Common::Card::CardSUI>(cardS_Prefab, parent);
  if (!icon) return name;
  const RewardIconMaker maker = *this;
  // The captured handles keep the looked-up card at hand until the tap; one of the two is empty.
  const Action<> open{icon, [maker, chara, memory] { maker.OpenCardDetail(chara, memory); }};
  if (chara)
    icon->Init(chara->charaCard, kRecordLevel, open, nullptr, nullptr, true, nullptr, tagName,
               count);
  else
    icon->Init(memory->memoryCard, kRecordLevel, open, nullptr, nullptr, true, nullptr, tagName,
               count);
  icon->ViewSetting(true, true, true, false, true, false, false, false, false, false, true);
  icon->SetNewMark(false);
  return name;
}

void RewardIconMaker::OpenCardDetail(const Shared<Data::CharaCardData>& chara,
                                     const Shared<Data::MemoryCardData>& memory) const {
  Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Select);
  if ((!chara && !memory) || !cardDetailsModalPrefab) return;
  const auto dialog = TAVRO::Modal::CardInfoModal::Open();
  // This test comes before the bar is hidden and the watch is paused, because both are undone by
  // the dialog's closing action alone. Without a dialog they would stay that way.
  if (!dialog) return;
  EventTopModalSetting::SetActiveLauncher(false);
  if (pause) pause();
  const Action<> resumeWatch = resume;
  // Bound to no owner and holding just a copy of resume, so it does not depend on the icon or the
  // maker still being there when the detail closes.
  const Action<> closed{kNoOwner, [resumeWatch] {
                          EventTopModalSetting::SetActiveLauncher(true);
                          if (resumeWatch) resumeWatch();
                        }};
  if (chara)
    dialog->Init(chara, closed, nullptr, true, false, nullptr, nullptr, false);
  else
    dialog->Init(memory, closed, nullptr, true, false, nullptr, nullptr, false);
}

}  // namespace TAVRO::SceneQuest::UI::Event
