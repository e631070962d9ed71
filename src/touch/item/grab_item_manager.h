#pragma once

#include "core/behaviour/behaviour_singleton.h"

namespace TAVRO::SceneTouch::Item {

class GrabItem;

/// Holds the one item copy that may be carried at a time.
class GrabItemManager : public BehaviourSingleton<GrabItemManager> {
 public:
  static Ref<Item::GrabItem> GrabItem();
  static void SetGrabItem(const Ref<Item::GrabItem>& grabItem);
  /// Destroys the copy at once.
  static void DeleteGrabItem();
  static bool IsExistGrabItem();
  /// A copy exists and was released over the character.
  static bool IsUseGrabItem();
  /// A copy exists and is still held.
  static bool IsGrabbingItem();

 private:
  Ref<Item::GrabItem> grabItem;
};

}  // namespace TAVRO::SceneTouch::Item
