#pragma once

#include <vector>

#include "core/animation/animation_in_out.h"
#include "core/ui/ui_base.h"
#include "scenario/select/select_manager.h"

namespace TAVRO::Chat::Room::Select {

/// One offered answer as the reply form shows it.
struct Choice {
  Adv::Select::Data data;
  /// Taken before at this check point, and paid for before.
  bool bSelected = false;
  bool bPaid = false;
};

/// One answer of the reply form: a toggle of its view's group, the price of a paid answer, and
/// marks for an answer taken or paid for before.
class ItemViewBase : public UIBase {
 public:
  /// Called with the row and whether its toggle went on.
  Action<Ref<ItemViewBase>, bool> OnSelect;
  const Choice& Data() const { return choice; }
  const Ref<Toggle>& GetToggle() const { return toggle; }

  virtual void Init(const Choice& answer);
  /// Puts the toggle back on, quietly: the row looks picked again without replaying its pick.
  virtual void KeepPicked();

 protected:
  virtual void OnToggle(bool value);
  /// The price plate shows for a paid answer that still costs.
  void ShowCost(bool shown);

  Ref<Toggle> toggle;
  OptionalRef<GameObject> goCostRoot;
  OptionalRef<Text> textCost;
  OptionalRef<GameObject> goUnselect;
  OptionalRef<GameObject> goSelect;
  Choice choice;
  FIELDS(ItemViewBase, toggle, goCostRoot, textCost, goUnselect, goSelect)
};

/// The list of answers of one kind: a prompt until one is picked, then the send button is armed.
class ViewBase : public UIBase {
 public:
  /// Whether a row is picked, after every change.
  Action<bool> DidChangeSelect;
  /// The player sends the picked row.
  Action<> OnSend;
  const OptionalRef<ItemViewBase>& CurrentSelectItem() const { return currentSelectItem; }

  /// No row picked, no rows, the prompt shown.
  virtual void Init();
  void RemoveAll();
  /// Null when the row template is missing.
  Ref<ItemViewBase> AddItem(const Choice& answer);
  /// The rows' attention animation, which plays while the form is slid away with a choice pending.
  void AnimOn(bool on);

 protected:
  void Awake() override;
  virtual void OnSelectItem(Ref<ItemViewBase> row, bool on) = 0;
  bool AnyToggleOn() const;

  OptionalRef<ItemViewBase> currentSelectItem;
  OptionalRef<Text> textBeforeSelect;
  Ref<GameObject> itemPrefab;
  Ref<GameObject> itemCostPrefab;
  OptionalRef<ToggleGroup> toggleGroup;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> animOn;
  std::vector<Ref<ItemViewBase>> items;
  FIELDS(ViewBase, textBeforeSelect, itemPrefab, itemCostPrefab, toggleGroup, animOn)
};

namespace Text {

/// A short reply, cut to one line.
class ItemView : public ItemViewBase {
 public:
  void Init(const Choice& answer) override;
  void KeepPicked() override;

 private:
  void OnToggle(bool value) override;
  /// Cuts the reply to one line of its box, with "...".
  Step FitLabel();

  Ref<::engine::Text> textSelect;
  OptionalRef<GameObject> goMarkDone;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> anmInOut;
  FIELDS(ItemView, textSelect, goMarkDone, anmInOut)
};

/// The text replies, with a preview of the picked one in place of the prompt.
class View : public ViewBase {
 public:
  void Init() override;

 private:
  void OnSelectItem(Ref<ItemViewBase> row, bool on) override;
  void ShowPrompt();

  OptionalRef<::engine::Text> textSelect;
  FIELDS(View, textSelect)
};

}  // namespace Text

namespace Stamp {

/// A stamp; the picked one stands out and the others fade back.
class ItemView : public ItemViewBase {
 public:
  void Init(const Choice& answer) override;
  /// Plays the row's look for picked or not picked, unless it shows that look already.
  void PlayAnimation(std::string_view name);
  void RevertAlpha();

 private:
  /// The picture back to full opacity over so many frames of the target rate.
  static constexpr float kFadeBackFrames = 20;
  Step FadeBack();

  Ref<RawImage> imageStamp;
  OptionalRef<Animation> animation;
  std::string lastPlayAnimationName;
  Coroutine fadeBack;
  FIELDS(ItemView, imageStamp, animation)
};

class View : public ViewBase {
 private:
  void OnSelectItem(Ref<ItemViewBase> row, bool on) override;
};

}  // namespace Stamp
}  // namespace TAVRO::Chat::Room::Select
