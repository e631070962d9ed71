#pragma once

#include <string>
#include <vector>

#include "core/ui/ui_base.h"
#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"

namespace TAVRO::Common::Header {

/// Which counter of the header.
ENUM(CurrencyType, Invalid = 0, Billing = 1, Virtual = 2, AP = 3)

/// What the counters show at most.
struct MaxVisible {
  static constexpr int AP = 9999;
  static constexpr int DEFAULT = 99999999;
};

/// A counter of one currency or item. Once a frame, while its kind follows the store
/// (IsAutoUpdate), it reads its total again and animates each change: a rise plays a short get
/// clip, whose event starts the count-up; a fall counts down. A flow that changes totals in
/// several steps turns its kind's flag off meanwhile, and the counter then animates once from the
/// last total it saw.
class CurrencyBase : public UIBase, public engine::ClipEventReceiver {
 public:
  virtual void SetButtonVisible(bool flag) { SetActive(buttonBuy, flag); }
  virtual void SetButtonEnable(bool flag) { SetButtonInteractable(buttonBuy, flag); }
  /// Unclamped, grouped by thousands; each kind has its own.
  virtual void SetHaveNum(int haveCount);
  virtual Step NumUpProc(int oldCount, int nextCount, float changeInterval, float waitTime);
  virtual Step NumDownProc(int oldCount, int nextCount, float changeInterval, float waitTime);

  /// A press plays the select sound, then runs the action.
  void SetBuyListener(Action<> action, bool isOneShot);
  /// Called by the get clip, at a frame of its own.
  virtual void StartNumUp();
  void OnClipEvent(const engine::ClipEvent& event) override;

  /// The store's total of what the counter counts.
  virtual int Total() const = 0;
  /// The kind's own switch, shared by every counter of that kind.
  virtual bool IsAutoUpdateOfKind() const = 0;
  /// "Num_Up_R", "_C" or "_L" by the counter's place among the active counters of its parent.
  std::string GetNumupClipName() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  /// Shows the total at once and takes it as the last seen.
  virtual void ShowTotalNow();
  /// What a rise does; without a get clip it counts up.
  virtual void OnRise(int oldCount, int total);
  void PlayGetAnimation(int gain);
  Step _PlayNumUpAnimation();
  Step CountTo(int oldCount, int nextCount, float changeInterval, float waitTime);

  OptionalRef<Graphic> imageIcon;
  OptionalRef<Text> textNumHave;
  OptionalRef<Button> buttonBuy;
  OptionalRef<Animation> billingAnimation;
  std::vector<Ref<GameObject>> particles;
  Color defaultColor = Color::White();
  int oldHaveCount = 0;
  int getCount = 0;
  bool started = false;

 private:
  FIELDS(CurrencyBase, imageIcon, textNumHave, buttonBuy, billingAnimation)
};

/// The shared switch of one kind of counter. Process-wide, true from the start.
template <class Kind>
struct AutoUpdateFlag {
  bool on = true;
};

/// A counter of the store's total of one item type, clamped to 0..99999999.
template <class Kind, int kItemType, bool kHasGetClip>
class ItemCounter : public CurrencyBase {
 public:
  static bool IsAutoUpdate() { return Global<AutoUpdateFlag<Kind>>().on; }
  static void SetIsAutoUpdate(bool on) { Global<AutoUpdateFlag<Kind>>().on = on; }

  void SetHaveNum(int haveCount) override;
  int Total() const override;
  bool IsAutoUpdateOfKind() const override { return IsAutoUpdate(); }

 protected:
  void OnRise(int oldCount, int total) override {
    if (kHasGetClip) {
      PlayGetAnimation(total - oldCount);
    } else {
      StartCoroutine(NumUpProc(oldCount, total, 1.0f, 0.5f));
    }
  }
};

/// A counter of what is bought with money: its plus button stays hidden through the first run,
/// and being enabled makes its kind follow the store again.
template <class Kind, int kItemType>
class PurchasedItemCounter : public ItemCounter<Kind, kItemType, true> {
 public:
  void SetButtonVisible(bool flag) override;

 protected:
  void Awake() override;
  void OnEnable() override;
};

/// The paid currency.
class Billing : public PurchasedItemCounter<Billing, 1> {
 public:
  int Total() const override;
};

/// The soft currency. Being enabled leaves its switch as it was.
class Virtual : public ItemCounter<Virtual, 2, true> {};

/// The exchange item; it has no get clip.
class ChangeItem : public ItemCounter<ChangeItem, 3, false> {
 protected:
  void OnEnable() override;
};

/// The battle-recovery item.
class BattleRecovery : public PurchasedItemCounter<BattleRecovery, 16> {};

}  // namespace TAVRO::Common::Header
