#pragma once

#include "core/ui/ui_base.h"
#include "engine/anim/animation.h"
#include "net/records/mission.h"

namespace TAVRO::Common::Card {
class CardLUI;
class CardPartsSUI;
}  // namespace TAVRO::Common::Card
namespace TAVRO::Common::Item {
class ItemSUI;
}

namespace TAVRO::SceneMission {

/// What one claim result brought, a card, an item or a collection, shown with its clip until a tap
/// or the back key closes it.
class MissionCardGetModal : public UIBase {
 public:
  /// Ends when the dialog has closed; the dialog destroys itself.
  Step OpenView(Shared<Network::Response::MissionResult::List> result);
  void OnTap() { isTap = true; }

 private:
  void ShowCard(const Network::Response::CardResult& card);
  void ShowCollection(int collectionId);
  void ShowItem(const Network::Response::MissionResult::List& result);
  void Play(const char* clip);

  OptionalRef<Animation> anim;
  OptionalRef<Transform> ItemRoot;
  OptionalRef<Transform> CardRoot;
  OptionalRef<Button> eventTriggerBack;
  OptionalRef<Common::Item::ItemSUI> itemSPrefab;
  OptionalRef<Common::Card::CardLUI> cardLPrefab;
  OptionalRef<Common::Card::CardPartsSUI> cardPartsSPrefab;
  FIELDS(MissionCardGetModal, anim, ItemRoot, CardRoot, eventTriggerBack, itemSPrefab, cardLPrefab,
         cardPartsSPrefab)

  bool isTap = false;
};

}  // namespace TAVRO::SceneMission
