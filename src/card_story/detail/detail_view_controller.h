#pragma once

#include <vector>

#include "card_story/detail/card_detail.h"
#include "core/animation/animation_in_out.h"
#include "core/scroll/lazy_scroll_controller.h"
#include "core/util/object_pool.h"
#include "engine/ui/layout/linear_layout_group.h"
#include "ui_common/tabs/swipe_scroll_rect.h"

namespace TAVRO::SceneCardStory {
class StillManager;
}

namespace TAVRO::SceneCardStory::Detail {

/// One detail page: the cards of a tab as a list of bars, the chosen card first, made as they
/// scroll into view. While it drives stills, the bar that settles in the middle plays its own.
class DetailViewController : public UIBase {
 public:
  using CardData = Data::CardData;

  void SetItems(const std::vector<Shared<CardData>>& cards, Shared<CardData> selectedCard, int tab,
                float verticalPosition);
  Step Open(bool bImmediate);
  Step Close();
  Step ResetScrollPos();
  void UpdateCostNum(const Shared<CardData>& card, int index);
  void UpdateCostNumAll();
  /// The first story's button of the first bar, which the first-run lesson points at.
  Ref<Transform> GetFirstMoreRt() const;
  void RemoveAll();
  float VerticalPosition() const { return scrollRect->verticalNormalizedPosition(); }
  void SetVerticalPosition(float position) { scrollRect->SetVerticalNormalizedPosition(position); }
  const Ref<Common::SwipeScrollRect>& ScrollRect() const { return scrollRect; }
  const OrbisUtil::ObjectPool<CardDetail>& Pool() const { return pool; }

  Action<Ref<CardDetail>> OnBondsList;
  Action<Shared<CardData>, int> OnMore;
  /// The tag with its leading "#".
  Action<std::string> OnHashtag;
  Action<> OnTop;
  OptionalRef<engine::Camera> CameraShare;
  OptionalRef<::TAVRO::SceneCardStory::StillManager> StillManager;
  bool IsStillUpdatable = false;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  Ref<CardDetail> AddItem(const Shared<CardData>& card, Vec2 position);
  Vec2 GetItemPos(int index) const;

  OptionalRef<Text> textNone;
  OptionalRef<Text> textFavoriteNone;
  Ref<Common::SwipeScrollRect> scrollRect;
  Ref<VerticalLayoutGroup> layoutGroup;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> anmInOut;
  Ref<CardDetail> detailBarPrefab;
  OptionalRef<Button> buttonScrollTop;
  std::vector<Shared<CardData>> currentCards;
  Ref<::UI::LazyScrollController> lazyScrollController;
  OrbisUtil::ObjectPool<CardDetail> pool;
  FIELDS(DetailViewController, textNone, textFavoriteNone, scrollRect, layoutGroup, anmInOut,
         detailBarPrefab, buttonScrollTop)
};

}  // namespace TAVRO::SceneCardStory::Detail
