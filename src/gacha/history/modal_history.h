#pragma once

#include "core/scroll/lazy_scroll_controller.h"
#include "core/util/object_pool.h"
#include "engine/ui/layout/linear_layout_group.h"
#include "gacha/history/history_info.h"
#include "gacha/modal/list_modal.h"

namespace TAVRO::Gacha {

/// The rows of the draw history, newest first. Only the rows in view exist; they come from a pool
/// and go back to it as the list scrolls.
class HistoryViewController : public UIBase {
 public:
  using History = Network::Response::Gacha::History;

  void LayoutSetup(Array<Shared<History>> historyData);
  void Clear();
  void ResetScrollPosition();
  /// The centre of row `index` in the content.
  Vec2 GetItemPos(int index);
  /// The rows in the order they are listed: newest first, then by `sort_no`.
  static std::vector<Shared<History>> Ordered(const Array<Shared<History>>& historyData);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Step _LayoutSetup(Array<Shared<History>> historyData);
  Ref<UI::HistoryInfo> AddHistoryItem(const Shared<History>& data, Vec2 pos);
  void ReturnHistoryItem(const Ref<UI::HistoryInfo>& row);

  Ref<ScrollRect> scrollRect;
  Ref<VerticalLayoutGroup> verticalLayoutGroup;
  Ref<UI::HistoryInfo> historyInfoClone;
  Ref<::UI::LazyScrollController> lazyScrollController;
  OrbisUtil::ObjectPool<UI::HistoryInfo> historyPool;
  FIELDS(HistoryViewController, scrollRect, verticalLayoutGroup, historyInfoClone)
};

}  // namespace TAVRO::Gacha

namespace TAVRO::Gacha::Modal {

/// The draw history: what each recent draw gave. It reads the history kept with the gacha list.
class ModalHistory : public ListModal {
 public:
  static constexpr std::string_view kTemplatePath = "Gacha/Modal_History";

  void Init(Action<> onCloseFinish);

 private:
  Ref<HistoryViewController> historyView;
  FIELDS(ModalHistory, historyView)
};

}  // namespace TAVRO::Gacha::Modal
