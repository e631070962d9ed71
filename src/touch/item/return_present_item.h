/*
 * Declares the box that presents a returned gift, with its templates, the icon now shown and the
 * text for the toast. A round runs from a Set call through the two animations to
 * ReleaseItemObject.
 */
#pragma once

#include <string>

#include "core/behaviour/behaviour_base.h"
#include "data/items/item_data_manager.h"
#include "engine/anim/animation.h"
#include "net/records/card_result.h"

namespace TAVRO::Common::Item {
class ItemSUI;
}
namespace TAVRO::Common::Card {
class CardSUI;
class CardPartsSUI;
}  // namespace TAVRO::Common::Card

namespace TAVRO::SceneTouch::Item {

/// The box in which the character hands a present back: it pops up while he speaks, opens, and
/// says in a toast what was received.
class ReturnPresentItem : public BehaviourBase {
 public:
  static constexpr std::string_view kAppearClip = "Present_Add";
  static constexpr std::string_view kOpenClip = "Present_Open";

  // The action is handed to the icon's own Init, which gets it only if an icon could be made.
  void SetItemObject(Shared<Data::ItemData> itemData, int getCount, Action<> iconLoadedAction);
  void SetCardObject(Shared<Network::Response::CardResult> cardResult, Action<> iconLoadedAction);
  Step PlayAppearBoxAnimation();
  Step PlayOpenPresentAnimation();
  void ReleaseItemObject();
  // Turns true once a Set call has made an icon and false again with ReleaseItemObject.
  bool HasIcon() const { return presentItem || presentFragment || presentCard; }

 private:
  // Shared by both animations; expects anim to be present, which its callers check first.
  Step PlayClip(std::string clip);

  OptionalRef<Common::Item::ItemSUI> itemIconPrefab;
  OptionalRef<Common::Card::CardSUI> cardIconPrefab;
  OptionalRef<Common::Card::CardPartsSUI> fragmentIconPrefab;
  // Parent of whichever icon is made; without it neither Set call does anything.
  OptionalRef<Transform> itemObjRoot;
  OptionalRef<Animation> anim;
  Ref<Common::Item::ItemSUI> presentItem;
  Ref<Common::Card::CardPartsSUI> presentFragment;
  Ref<Common::Card::CardSUI> presentCard;
  // Written by the Set calls and replaced by its plural on opening when several were received.
  std::string presentName;
  int getCount = 0;
  FIELDS(ReturnPresentItem, itemIconPrefab, cardIconPrefab, fragmentIconPrefab, itemObjRoot, anim)
};

}  // namespace TAVRO::SceneTouch::Item
