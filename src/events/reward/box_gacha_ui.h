#pragma once

#include "core/scroll/lazy_scroll_controller.h"
#include "core/ui/ui_base.h"
#include "core/util/object_pool.h"
#include "data/events/box_gacha_data_manager.h"
#include "engine/ui/layout/linear_layout_group.h"

namespace TAVRO::SceneQuest::UI::Event::BoxGacha {

/// Under the prizes: the box chosen in the picker, and how many of its prizes have been drawn.
class BoxGachaBottom : public UIBase {
 public:
  using BoxList = Network::Response::BoxGacha::List;

  Action<int> OnSelectBox;
  void Init(Shared<BoxList> data, int boxId);
  void SetExecution(const Shared<BoxList>& data, int boxId);

 protected:
  void Awake() override;

 private:
  OptionalRef<Text> textTotalExecutionTitle;
  OptionalRef<Text> textTotalExecutionNum;
  /// The box gacha's box picker.
  OptionalRef<GameObject> boxSelect;
  FIELDS(BoxGachaBottom, textTotalExecutionTitle, textTotalExecutionNum, boxSelect)
};

/// The prizes of one box of one box gacha of the event, with how many of each were drawn. Only
/// the rows in view exist; the content is as tall as all of them from the start.
class BoxGachaUI : public UIBase {
 public:
  using BoxList = Network::Response::BoxGacha::List;

  /// Shows that box gacha of the state, or the first one when it has no such.
  void CreateContents(Shared<Data::BoxGachaData> data, int boxGachaId);
  void AddItems(int boxId);
  Vec3 GetPos(int index) const;
  void RemoveAll();
  int CurrentBoxGachaId() const { return currentBoxGachaId; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Step FixPosX();
  Shared<BoxList> ShownRow() const;
  float RowHeight() const;

  /// The box gacha's prize row, copied for each prize in view.
  Ref<GameObject> boxGachaInfoPrefab;
  OptionalRef<ScrollRect> scrollRect;
  OptionalRef<VerticalLayoutGroup> verticalLayoutGroup;
  OptionalRef<BoxGachaBottom> boxGachaBottom;
  FIELDS(BoxGachaUI, boxGachaInfoPrefab, scrollRect, verticalLayoutGroup, boxGachaBottom)

  Ref<::UI::LazyScrollController> lazyScrollController;
  OrbisUtil::ObjectPool<Transform> pool;
  Shared<Data::BoxGachaData> boxGachaData;
  int currentBoxGachaId = 0;
  Coroutine coFix;
};

}  // namespace TAVRO::SceneQuest::UI::Event::BoxGacha
