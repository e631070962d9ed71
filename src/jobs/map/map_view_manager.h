#pragma once

#include <vector>

#include "core/ui/ui_base.h"
#include "engine/ui/widgets/scroll_rect.h"

namespace TAVRO::SceneJOBS::UI {

namespace ShopMark {
class ShopMarkUI;
}

/// The map of shops, one mark per job in master order, scrolling sideways. It opens on a job that
/// waits to be collected, else on one at work, and scrolls itself to a job it unlocks or is asked
/// to show.
class MapViewManager : public UIBase {
 public:
  static Ref<MapViewManager> Instance();

  void Initialize();
  /// The first mark of that job, or none.
  Ref<ShopMark::ShopMarkUI> GetShopByJobID(int job_id) const;
  void MoveScroll(const Ref<Transform>& rect);
  void MoveScrollByShop(const Ref<ShopMark::ShopMarkUI>& mark, bool is_play_anim);
  /// The horizontal position, 0..1, at which the map shows `rect`.
  float CalcScrollPosition(const Ref<Transform>& rect);
  Step UnlockShopProc(Ref<ShopMark::ShopMarkUI> mark, float duration);
  void StopJobTimeCounters();
  Ref<Transform> ScrollRect() const;
  void UpdateScroll(Vec2 position);
  /// The centre of what the map shows, in world space: bubbles right of it go to the right edge.
  float ViewCentreX() const;
  const std::vector<OptionalRef<ShopMark::ShopMarkUI>>& ShopObjs() const { return shopObjs; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void UpdateArrows();

  OptionalRef<engine::ScrollRect> scroll;
  OptionalRef<GameObject> animArrowL;
  OptionalRef<GameObject> animArrowR;
  std::vector<OptionalRef<ShopMark::ShopMarkUI>> shopObjs;
  OptionalRef<Transform> viewPort;
  FIELDS(MapViewManager, scroll, animArrowL, animArrowR, shopObjs, viewPort)

  float scrollSizeHorizontal = 0;
};

}  // namespace TAVRO::SceneJOBS::UI
