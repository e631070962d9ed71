#pragma once

#include <string>
#include <vector>

#include "core/ui/ui_base.h"
#include "engine/anim/animation.h"
#include "engine/base/date_time.h"
#include "net/master/master_gacha.h"

namespace TAVRO::Gacha::UI {

/// One way to pay on a draw button: the amount (or "free") and the item's icon.
class CostInfo : public UIBase {
 public:
  void Init(const Shared<Network::Response::MasterGacha::List::Mode::Cost>& cost, bool isFirstFree,
            bool isRepeatFree, bool isCountFree);

 private:
  OptionalRef<Text> numText;
  OptionalRef<RawImage> iconImage;
  FIELDS(CostInfo, numText, iconImage)
};

/// A draw button: its costs or free label, the free draws left, the guaranteed rarity, the time
/// until a free draw comes back, and whether it can draw now.
class GachaButton : public UIBase {
 public:
  using MasterMode = Network::Response::MasterGacha::List::Mode;

  struct Setup {
    std::vector<Shared<MasterMode>> masterModeData;
    bool isFirstFree = false;
    bool isRepeatFree = false;
    /// The earliest time a free draw of the button comes back; empty for none.
    std::string end;
    bool isCountFree = false;
    /// Free draws left, in draws of the button's kind.
    int GachaCount = 0;
    /// The count-free draws are open and every one of them is drawn.
    bool CountOpen = false;
    int gachaType = 0;
    /// The guaranteed rarity line; -1 for none.
    int multipleFilterType = -1;
  };

  void Init(const Setup& setup, Action<> onClick);
  void SetEndTime(DateTime time);
  void SetMultipleFilterType(int type);
  void SetExecuteMark(bool enabled);
  /// Binds the press again, once.
  void ResetButtonListener();
  void OnClick();
  const Ref<engine::Button>& Button() const { return button; }
  Ref<Transform> RectTransTutorialUnmask() const;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void FillCosts(const Setup& setup);
  /// Several modes: plain costs on one line, paid currency first, and the rarity tickets on
  /// another.
  void FillModeCosts(const Setup& setup);
  /// The VIP mark shows, running, while a VIP's free draw counts down; past its end it goes.
  void ShowVipMark(bool shown);
  static bool IsVipShown();

  Ref<engine::Button> button;
  std::vector<Ref<CostInfo>> costInfos;
  OptionalRef<GameObject> orObj;
  OptionalRef<Text> textFirstFreeInfo;
  OptionalRef<Text> textLotInfo;
  OptionalRef<GameObject> timeInfoObj;
  OptionalRef<Text> textTimeInfo;
  OptionalRef<Transform> rectTransTutorialUnmask;
  OptionalRef<GameObject> onObj;
  OptionalRef<GameObject> offObj;
  OptionalRef<GameObject> countno;
  OptionalRef<Text> countno_Text;
  OptionalRef<GameObject> goLayout;
  OptionalRef<GameObject> goLayoutTicket;
  OptionalRef<GameObject> goOrSSR;
  OptionalRef<CostInfo> costSSR;
  OptionalRef<GameObject> goOrUR;
  OptionalRef<CostInfo> costUR;
  OptionalRef<CostInfo> costURPlus;
  OptionalRef<GameObject> goVipMark;
  OptionalRef<engine::Animation> animInfoVip;
  std::string timeFormat;
  std::optional<DateTime> endTime;
  Action<> onClick;
  bool isRepeatFree = false;
  FIELDS(GachaButton, button, costInfos, orObj, textFirstFreeInfo, textLotInfo, timeInfoObj,
         textTimeInfo, rectTransTutorialUnmask, onObj, offObj, countno, countno_Text, goLayout,
         goLayoutTicket, goOrSSR, costSSR, goOrUR, costUR, costURPlus, goVipMark, animInfoVip)
};

}  // namespace TAVRO::Gacha::UI
