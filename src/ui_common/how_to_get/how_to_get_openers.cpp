// The dialog service's openers of the how-to-get dialogs.

#include "data/cards/card_data_manager.h"
#include "net/response_cache.h"
#include "ui_common/how_to_get/confirmation_fragment_modal.h"
#include "ui_common/how_to_get/modal_how_to_get_card.h"
#include "ui_common/how_to_get/modal_how_to_get_reward.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::Modal {
namespace {

constexpr std::string_view kHowToGetRewardPath = "Modal/Modal_HowToGet_Reward";
constexpr std::string_view kHowToGetCardPath = "Modal/Modal_HowToGet_Card";
constexpr std::string_view kHowToGetCardPartsPath = "Modal/Modal_HowToGet_Card_Parts";

// After a jump: the dialog goes first when asked to, then the caller hears of it.
Action<> DestroyThenForward(const Ref<GameObject>& dialog, bool bDestroyBySelect,
                            Action<> onMoveScene) {
  // The flag and the caller's action are captured by value, since a row is tapped long after the
  // opener's arguments have gone. With the flag false the dialog stays open and only the caller's
  // action runs.
  return {kNoOwner, [dialog, bDestroyBySelect, onMoveScene] {
            if (bDestroyBySelect && dialog) Destroy(dialog);
            onMoveScene();
          }};
}

}  // namespace

Step ModalManager::OpenHowToGetReward(int collectionId,
                                      Shared<Network::Response::TargetAccess> targetAccess,
                                      Ref<Transform> parent, bool bDestroyBySelect,
                                      int sortingOrder, int charaId, Action<> onMoveScene) {
  // The collection is looked up before anything is created, so an unknown id ends the step with no
  // dialog left behind.
  const auto collection = Network::ResponseCache::GetMasterCollection(collectionId);
  if (!collection) co_return;
  const Ref<ModalHowToGetReward> reward =
      CreateFeature<ModalHowToGetReward>(kHowToGetRewardPath, parent);
  if (!reward) co_return;
  // Orders above 0 put the dialog one above the caller's, so 10 gives 11; 0 or less keeps the
  // order the prefab came with.
  if (sortingOrder > 0) reward->SetSortingOrder(sortingOrder + 1);
  Append(reward->gameObject());
  co_await reward->Open(collection, std::move(targetAccess), bDestroyBySelect, charaId,
                        std::move(onMoveScene));
}

Step ModalManager::OpenHowToGetCard(int cardId,
                                    Shared<Network::Response::TargetAccess> targetAccess,
                                    Ref<Transform> parent, int sortingOrder, bool bDestroyBySelect,
                                    Action<> onMoveScene) {
  const Ref<ModalHowToGetCard> view = CreateFeature<ModalHowToGetCard>(kHowToGetCardPath, parent);
  if (!view) co_return;
  const Ref<GameObject> dialog = view->gameObject();
  const auto controller =
      std::make_shared<HowToGetCardController>(view, std::move(targetAccess), bDestroyBySelect);
  // Set before Open, though the rows read OnMoveScene only when tapped. When this action destroys
  // the dialog, the step awaited below finds it gone and ends without the closing animation.
  controller->OnMoveScene = DestroyThenForward(dialog, bDestroyBySelect, std::move(onMoveScene));
  if (sortingOrder > 0) view->SetSortingOrder(sortingOrder + 1);
  Append(dialog);
  co_await controller->Open(cardId);
}

Ref<SceneContacts::ConfirmationFragmentModal> ModalManager::OpenHowToGetCardFragment(
    int cardId, Array<Shared<Network::Response::AccessRow>> accessList, Ref<Transform> parent,
    int sortingOrder, bool bDestroyBySelect, Action<> onMoveScene) {
  if (!Resources::Load<GameObject>(kHowToGetCardPartsPath)) return nullptr;
  auto fragment = Data::CardDataManager::GetCardFragmentByCardId(cardId);
  if (!fragment) {
    // Not one held yet: the card's first fragment, none of it owned.
    const auto master = Network::ResponseCache::Tables().master_fragment.list.Find(
        [&](const auto& row) { return row->card_id == cardId; });
    if (!master) return nullptr;
    // Only the item id is filled in, because the dialog finds the fragment's master data and its
    // sources by that id. A card with no fragment in the master data has already returned null
    // above.
    auto row = MakeShared<Network::Response::Fragment::List>();
    row->item_id = master->item_id;
    fragment = MakeShared<Data::CardFragmentData>(row);
  }
  const auto modal =
      CreateFeature<SceneContacts::ConfirmationFragmentModal>(kHowToGetCardPartsPath, parent);
  if (!modal) return nullptr;
  const Ref<GameObject> dialog = modal->gameObject();
  // Init takes the order as it is, without adding 1: the card dialog already passes its own order
  // plus 1. Opened from a caller at 10, the card dialog sits at 11 and this one at 12. The last
  // argument makes the dialog destroy itself once closed.
  modal->Init(nullptr, sortingOrder, true);
  modal->Set(fragment, std::move(accessList));
  // Can follow Set, which builds the rows, because each row looks up the modal's OnMoveScene at
  // the tap instead of keeping the value it had when the row was made.
  modal->OnMoveScene = DestroyThenForward(dialog, bDestroyBySelect, std::move(onMoveScene));
  Append(dialog);
  return modal;
}

}  // namespace TAVRO::Modal
