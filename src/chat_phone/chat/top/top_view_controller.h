#pragma once

#include <vector>

#include "chat_phone/chat/top/item_view_controller.h"
#include "ui_common/relation/bonds_list.h"

namespace TAVRO::Chat::Top {

/// The chat app's first screen: one row per room of the stored chat record, in its order.
class TopViewController : public UIBase {
 public:
  /// Rebuilds the rows; the list holds still while the first chat lesson points at a row.
  void Prepare();
  void InitItem();

  /// The first row whose room holds that chat.
  Ref<ItemViewController> GetItem(int collectionId) const;
  Ref<ItemViewController> GetItemByRoomId(int roomId) const;
  Ref<ItemViewController> GetItemByScenarioCode(const std::string& code) const;
  /// The first row whose peek mark shows.
  Ref<ItemViewController> GetNozokiObj() const;
  /// The bond gauges that show, in row order.
  std::vector<Ref<Transform>> GetBondsTransforms() const;

  Action<Ref<ItemViewController>> OnPlayAdv;
  /// Every character's bond, over the list.
  const Ref<Common::Bonds::BondsList>& BondsList() const { return bondsList; }

 protected:
  void Awake() override;

 private:
  void AddItem(const Shared<ItemViewController::TimelineList>& room);
  void RemoveAll();
  void OnSelect(Ref<ItemViewController> row);

  Ref<GameObject> goRoomBarPrefab;
  Ref<Transform> content;
  Ref<ScrollRect> scrollRect;
  Ref<Common::Bonds::BondsList> bondsList;
  OptionalRef<GameObject> goParticle;
  std::vector<Ref<ItemViewController>> items;
  FIELDS(TopViewController, goRoomBarPrefab, content, scrollRect, bondsList, goParticle)
};

}  // namespace TAVRO::Chat::Top
