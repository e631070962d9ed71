#pragma once

#include <vector>

#include "chat_phone/phone/call_list/call_list_item.h"
#include "core/animation/animation_in_out.h"
#include "engine/ui/widgets/scroll_rect.h"

namespace TAVRO::Phone::CallList {

/// The calls of one character, in the order the server gives them. A call the player has not
/// got yet is listed only while its collection is on offer, unless it waits as a present.
class CallListViewController : public UIBase {
 public:
  void Init(int charaId);
  /// Rebuilds the list of the same character.
  void Init();
  void RemoveAll();
  void AddItem(Shared<Network::Response::Phone::List::Phone> row);
  int ItemCount() const { return static_cast<int>(items.size()); }
  int UnlockCount() const;
  int CharaId() const { return charaId; }
  Ref<OrbisUtil::Animation::AnimationInOut> AnmInOut() const { return anmInOut; }

  Action<Shared<Network::Response::Phone::List::Phone>> OnSelect;

 protected:
  void Awake() override;

 private:
  OptionalRef<OrbisUtil::Animation::AnimationInOut> anmInOut;
  Ref<GameObject> listItemPrefab;
  Ref<ScrollRect> scrollRect;
  Ref<Text> textNone;
  std::vector<Ref<CallListItem>> items;
  int charaId = 0;
  FIELDS(CallListViewController, anmInOut, listItemPrefab, scrollRect, textNone)
};

}  // namespace TAVRO::Phone::CallList
