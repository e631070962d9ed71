/*
 * Shows what a purchase brought, either as one item with a rising count or as a list of rows. Both
 * dialogs start hidden, look up the bought lineup in the cached shop list, fill their texts and
 * end in Show, which binds OK and reveals them. ModalGet is given no earlier count: it subtracts
 * the reward from the count owned now, so the item data must already include the purchase when
 * Init runs.
 */
#include "shop/modal/modal_get.h"

#include <cmath>
#include <limits>

#include "content/localize/localize_manager.h"
#include "core/scene/scene_manager.h"
#include "data/items/item_data_manager.h"
#include "engine/base/format.h"
#include "net/api/shop.h"
#include "net/response_cache.h"
#include "shop/ui/item_bar_get_ui.h"
#include "ui_common/items/item_s_ui.h"

namespace TAVRO::Shop::Modal {
namespace {

using Localize::LocalizeManager;
using OrbisUtil::Scene::SceneManager;

constexpr float kCountStartSeconds = 1;
constexpr float kCountSeconds = 1;

}  // namespace

COMPONENT(ModalGet)
COMPONENT(ModalGetSet)

void ModalGet::Awake() {
  ModalGetBase::Awake();
  SetActive(itemPrefab, false);
  SetActive(arrow02, false);
}

// The plural form is asked for only with nocta cards: 0 and 2 are plural, 1 is not. Other items
// use their own format without it.
std::string ModalGet::CountText(int count, bool isNoctaCard) {
  const bool isPlural = isNoctaCard && (count == 0 || count > 1);
  return Format(
      LocalizeManager::Get(isNoctaCard ? "SHOP_MODAL_GET_COUNT_FMT_2" : "SHOP_MODAL_GET_COUNT_FMT",
                           isPlural),
      count);
}

void ModalGet::Init(Shared<MasterLineup> lineupMaster, Action<> ok) {
  int oldCount = 0;
  int newCount = 0;
  bool isNoctaCard = false;
  const auto list = Network::ResponseCache::Get<Network::Api::ShopGetList>();
  const auto lineup =
      lineupMaster && list ? list->GetLineup(lineupMaster->lineup_id, false) : nullptr;
  if (lineupMaster) SetText(titleText, LocalizeManager::Get("SHOP_MODAL_GET_TITLE"));
  if (lineup && !lineup->IsRewardsNullOrEmpty() && lineup->reward_item[0]) {
    const int itemId = lineup->reward_item[0]->item_id;
    const int total = lineup->GetRewardCount();
    const Shared<Data::ItemData> item = Data::ItemDataManager::Get(itemId);
    if (itemPrefab && itemParentTransform) {
      const Ref<GameObject> icon = Instantiate(itemPrefab, itemParentTransform);
      // Awake hid the prefab, so its copy has to be turned on.
      icon->SetActive(true);
      if (const auto widget = icon->GetComponentInChildren<Common::Item::ItemSUI>(true)) {
        widget->Init(itemId, total);
        widget->IsEnableViewItemInfo = true;
      }
    }
    SetText(messageText, Format(LocalizeManager::Get("SHOP_MODAL_GET_MESSAGE"),
                                lineupMaster->lineup_title, total));
    isNoctaCard = item && item->ItemType() == ToInt(Network::ItemType::NoctaCard);
    if (item && item->Data) {
      newCount = isNoctaCard ? Data::ItemDataManager::NoctaCardTotalCount()
                             : Data::ItemDataManager::TotalCountByItemId(itemId);
    }
    // With 120 owned now and 20 bought, the count starts at 100.
    oldCount = newCount - total;
    SetText(beforeNumText, CountText(oldCount, isNoctaCard));
    // The second number opens at the old count, so the new total does not show before the counting
    // starts.
    SetAfterCount(oldCount, isNoctaCard);
  }
  Show(okButton, "SHOP_MODAL_GET_OK_BTN", std::move(ok));
  // Counted on the dialog itself rather than on a persistent host: a count still running when the
  // player closes the dialog would go on writing into the destroyed dialog's texts.
  StartCoroutine(GetAnimProc(oldCount, newCount, isNoctaCard, kCountSeconds));
}

// Each frame moves on from the count shown last, so the count slows as it nears the end.
Step ModalGet::GetAnimProc(int oldCount, int newCount, bool isNoctaCard, float changeInterval) {
  co_await Seconds(kCountStartSeconds);
  SetActive(arrow02, true);
  float count = static_cast<float>(oldCount);
  float t = 0;
  while (t <= changeInterval) {
    t += Time::deltaTime();
    // The share of time passed is applied to the distance still left, not to the whole. From 100
    // to 200 over 1 s, in frames of 0.1 s, the count goes 110, 128, 149, where an even count would
    // stand at 130.
    const float fraction = std::min(t / changeInterval, 1.0f);
    const float v = count + (static_cast<float>(newCount) - count) * fraction;
    count = v + std::numeric_limits<float>::denorm_min() >= static_cast<float>(newCount)
                ? static_cast<float>(newCount)
                : std::trunc(v);
    SetAfterCount(static_cast<int>(count), isNoctaCard);
    // Truncation could hold the count one short of the end until the time runs out, so the loop
    // stops here.
    if (count + 1 >= static_cast<float>(newCount)) break;
    co_await NextFrame();
  }
  // Written from the int, because a float holds every whole number exactly only up to 16,777,216.
  SetAfterCount(newCount, isNoctaCard);
}

void ModalGet::SetAfterCount(int count, bool isNoctaCard) {
  SetText(afterNumText, CountText(count, isNoctaCard));
}

void ModalGetSet::Awake() {
  ModalGetBase::Awake();
  SetActive(itemBarObj, false);
}

void ModalGetSet::Init(Shared<MasterLineup> lineupMaster, Action<> ok) {
  if (lineupMaster) {
    SetText(titleText, LocalizeManager::Get("SHOP_MODAL_GETSET_TITLE"));
    const auto list = Network::ResponseCache::Get<Network::Api::ShopGetList>();
    const auto lineup = list ? list->GetLineup(lineupMaster->lineup_id, false) : nullptr;
    // Copies the hidden template row under the same parent and turns the copy on. It uses
    // itemBarObj unchecked, so both loops below run only when that is set.
    const auto addRow = [this] {
      const Ref<GameObject> row = Instantiate(itemBarObj, itemBarObj->transform()->parent());
      row->SetActive(true);
      return row->GetComponent<UI::ItemBarGetUI>();
    };
    if (itemBarObj && lineup) {
      for (const auto& reward : lineup->reward_item) {
        if (!reward) continue;
        if (const auto bar = addRow()) bar->Init(reward->item_id, reward->count);
      }
    }
    // Collection rewards come from the master data, so their rows appear even when the shop list
    // is not cached.
    if (itemBarObj) {
      for (const auto& collection : lineupMaster->reward_collection) {
        if (!collection) continue;
        if (const auto bar = addRow()) bar->InitForCollection(collection->collection_id);
      }
    }
    SetText(messageText,
            Format(LocalizeManager::Get("SHOP_MODAL_GETSET_MESSAGE"), lineupMaster->lineup_title));
  }
  Show(okBtn, "SHOP_MODAL_GETSET_OK_BTN", std::move(ok));
}

}  // namespace TAVRO::Shop::Modal
