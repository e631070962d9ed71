/*
 * Words what a claim gave and raises it as toasts. SetRewardToast walks the result rows and asks
 * RewardText for each; that looks up the card, item or collection in the current master data and
 * fills a localized pattern. An empty text is the sign for "nothing to tell", and such a row
 * raises no toast.
 */
#include "login_bonus/manager/login_bonus_toast.h"

#include <optional>

#include "content/localize/localize_manager.h"
#include "data/store_support.h"
#include "engine/base/format.h"
#include "net/enums/card.h"
#include "ui_common/loading/toast_common.h"

namespace TAVRO::LoginBonus {
namespace {

using Localize::LocalizeManager;

/// None for a card that the master data lacks, or of a type that has no master.
std::optional<std::string> CardName(const Network::Response::CardResult& card) {
  const auto& master = Data::CurrentMaster();
  // The type decides which table the id is looked up in, as memory and character cards have
  // separate ones.
  if (card.card_type == ToInt(Network::CardType::Memory)) {
    if (const auto row = master.GetMemoryCard(card.card_id)) return row->card_name;
  } else if (card.card_type == ToInt(Network::CardType::Character)) {
    if (const auto row = master.GetCharaCard(card.card_id)) return row->card_name;
  }
  return std::nullopt;
}

}  // namespace

std::string LoginBonusToast::RewardText(const Network::Response::LoginBonusResult::List& result) {
  const auto& master = Data::CurrentMaster();
  // The first kind that matches settles the text. A row with a valid card and item_id 3 tells of
  // the card alone, and a card without a master row gives an empty text instead of falling through
  // to the item.
  if (result.card_result && result.card_result->card_id > 0 && result.card_result->card_type > 0) {
    const auto name = CardName(*result.card_result);
    return name ? Format(LocalizeManager::Get("LOGINBONUS_GET_REWARD_CARD"), *name) : "";
  }
  if (result.item_id > 0) {
    const auto item = master.GetItem(result.item_id);
    if (!item) return "";
    return Format(LocalizeManager::Get("LOGINBONUS_GET_REWARD"), item->title, result.get_count) +
           "\n";
  }
  if (result.collection_id > 0) {
    const auto collection = master.GetCollection(result.collection_id);
    if (!collection) return "";
    return Format(LocalizeManager::Get("LOGINBONUS_GET_REWARD_COLLECTION"), collection->title) +
           "\n";
  }
  return "";
}

void LoginBonusToast::SetRewardToast(const Array<Result>& results) {
  for (const Result& result : results) {
    if (!result) continue;
    const std::string text = RewardText(*result);
    if (!text.empty()) Common::ToastCommonManager::SetToastCommon(text);
  }
}

}  // namespace TAVRO::LoginBonus
