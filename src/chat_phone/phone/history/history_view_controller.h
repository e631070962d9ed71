#pragma once

#include <string>
#include <vector>

#include "chat_phone/phone/history/history_list_item.h"
#include "engine/ui/widgets/scroll_rect.h"

namespace TAVRO::Phone::History {

/// The calls of the history, oldest first; during the first run's call lesson the lesson's call
/// leads and the list stays still.
class HistoryViewController : public UIBase {
 public:
  Step Prepare();
  void RemoveAll();
  void UpdateBadge();
  void AddItem(Shared<Network::Response::Phone::HistoryList> history);
  static std::string GetScenarioCodeByCollectionId(int collectionId);
  /// The row of the lesson's call, or none.
  Ref<HistoryListItem> GetTutorialItem() const;
  const std::vector<Ref<HistoryListItem>>& Items() const { return items; }

  Action<Ref<HistoryListItem>> OnSelect;

 protected:
  void Awake() override;

 private:
  Ref<GameObject> listItemPrefab;
  Ref<ScrollRect> scrollRect;
  Ref<Text> textNone;
  std::vector<Ref<HistoryListItem>> items;
  FIELDS(HistoryViewController, listItemPrefab, scrollRect, textNone)
};

}  // namespace TAVRO::Phone::History
