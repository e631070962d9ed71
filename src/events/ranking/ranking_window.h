#pragma once

#include "core/scroll/lazy_scroll_controller.h"
#include "core/ui/text/text_button.h"
#include "core/ui/ui_base.h"
#include "core/util/object_pool.h"
#include "data/events/event_data.h"
#include "engine/anim/animation.h"
#include "engine/ui/events/event_trigger.h"
#include "engine/ui/layout/linear_layout_group.h"

namespace TAVRO::SceneQuest::UI::Event::Ranking {

/// One rank range to choose, labelled with its top rank.
class RankButton : public UIBase {
 public:
  using Range = Network::Response::ReleaseEvent::List::Ranking::List;

  void Init(const Shared<Range>& range, Action<int> onSelect);
  /// Undoes a press's look before the button is used again.
  void ResetState();

 protected:
  void Awake() override;

 private:
  OptionalRef<Image> image;
  OptionalRef<::UI::TextButton> button;
  FIELDS(RankButton, image, button)

  Color textButtonColorOrig = Color::White();
};

/// The friends choice, with its tick.
class RankingSelectFriendButton : public ::UI::TextButton {
 public:
  void SetCheckBox(bool visible) { SetActive(goCheckBoxRoot.get(), visible); }
  void SetTick(bool on) { SetActive(goCheckBoxOn.get(), on); }

 private:
  OptionalRef<GameObject> goCheckBoxRoot;
  OptionalRef<GameObject> goCheckBoxOn;
  FIELDS(RankingSelectFriendButton, goCheckBoxRoot, goCheckBoxOn)
};

/// The folded-out choices of the ranking: the player's own range, the friends switch, and a
/// button per rank range, rebuilt each time the window shows.
class RankingWindow : public UIBase {
 public:
  Action<> OnClose;
  Action<int> OnSelect;
  Action<> OnFriend;
  bool IsFriend = false;

  void Init(Shared<Data::EventData> eventData);
  void SetFriendButton();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void OnMyRank();
  void OnFriendSwitch();
  void OnRange(int no);
  void AddItems();
  Vec3 GetItemPos(int k) const;
  Ref<RankButton> AddItem(const Shared<RankButton::Range>& range, Vec3 position);

  Ref<RankButton> rankingSelectButtonPrefab;
  OptionalRef<Animation> anim;
  OptionalRef<Component> animationFinishListener;
  OptionalRef<EventTrigger> eventTrigger;
  OptionalRef<::UI::TextButton> buttonMyRanking;
  OptionalRef<RankingSelectFriendButton> buttonFriendRanking;
  OptionalRef<ScrollRect> scrollRect;
  OptionalRef<VerticalLayoutGroup> layoutGroup;
  FIELDS(RankingWindow, rankingSelectButtonPrefab, anim, animationFinishListener, eventTrigger,
         buttonMyRanking, buttonFriendRanking, scrollRect, layoutGroup)

  Shared<Data::EventData> eventData;
  Ref<::UI::LazyScrollController> lazyScrollController;
  OrbisUtil::ObjectPool<RankButton> pool;
};

}  // namespace TAVRO::SceneQuest::UI::Event::Ranking
