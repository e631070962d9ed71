#pragma once

#include <string>

#include "core/ui/ui_base.h"
#include "data/cards/card_data.h"

namespace TAVRO::SceneQuest::UI::Event {

/// The icon templates of a reward row, and the two actions that hold the reward dialog's watch of
/// its browse term while a detail opened from an icon is shown.
struct RewardIconMaker {
  Ref<GameObject> itemS_Prefab;
  Ref<GameObject> cardS_Prefab;
  Ref<GameObject> cardParts_S_Prefab;
  Action<> pause;
  Action<> resume;
  /// The card detail's template; without it a card icon's tap only sounds.
  Ref<GameObject> cardDetailsModalPrefab;
  /// The load tag of the icons' pictures. A reward row's pictures are kept with the home's, which
  /// outlive the dialog; the hub's next reward passes its own.
  std::string tagName = "home";

  /// A fragment icon for a card fragment, an item icon for any other item; the item's name, or
  /// empty when the store does not know it and nothing was placed.
  std::string PlaceItem(const Ref<Transform>& parent, int itemId, int count) const;
  /// The collection's name; `placed` tells whether the master data has it.
  std::string PlaceCollection(const Ref<Transform>& parent, int collectionId, bool& placed) const;
  /// A card icon whose tap opens the card's detail; the card's name, or empty when the store has
  /// no view of it.
  std::string PlaceCard(const Ref<Transform>& parent, int cardId, int cardType, int count) const;
  /// The card's detail over everything, the quick-launch bar hidden and the watch held meanwhile.
  void OpenCardDetail(const Shared<Data::CharaCardData>& chara,
                      const Shared<Data::MemoryCardData>& memory) const;
};

}  // namespace TAVRO::SceneQuest::UI::Event
