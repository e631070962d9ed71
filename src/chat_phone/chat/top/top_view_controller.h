#pragma once

#include <vector>

#include "chat_phone/chat/top/item_view_controller.h"
#include "core/animation/animation_in_out.h"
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
  /// The list fades away as a room opens over it, and back as the room closes.
  const OptionalRef<OrbisUtil::Animation::AnimationInOut>& AnmInOut() const { return anmInOut; }
  void FadeOut();
  void FadeIn();
  bool IsFadedOut() const { return bFadedOut; }

 protected:
  void Awake() override;

 private:
  void AddItem(const Shared<ItemViewController::TimelineList>& room);
  void RemoveAll();
  void OnSelect(Ref<ItemViewController> row);

  Ref<GameObject> goRoomBarPrefab;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> anmInOut;
  Ref<Transform> content;
  Ref<ScrollRect> scrollRect;
  Ref<Common::Bonds::BondsList> bondsList;
  OptionalRef<GameObject> goParticle;
  std::vector<Ref<ItemViewController>> items;
  bool bFadedOut = false;
  FIELDS(TopViewController, goRoomBarPrefab, anmInOut, content, scrollRect, bondsList, goParticle)
};

}  // namespace TAVRO::Chat::Top
