#pragma once

#include <vector>

#include "core/animation/animation_in_out.h"
#include "core/ui/text/text_button.h"
#include "net/enums/gacha.h"
#include "ui_common/header/currency_base.h"
#include "ui_common/header/header_common.h"
#include "ui_common/header/title_base.h"

namespace TAVRO::Gacha::Header {

/// A counter of the player's gacha tickets of one kind.
class GachaTicket : public Common::Header::CurrencyBase {
 public:
  void Init(Network::GachaItemType itemType);
  int GetHaveCount() const;
  /// Clamped to 0 .. 99,999,999.
  void SetHaveNum(int haveCount) override;
  void InitOldHaveCount() { ShowTotalNow(); }

  int Total() const override { return GetHaveCount(); }
  bool IsAutoUpdateOfKind() const override { return true; }

 private:
  /// None without master data.
  std::optional<std::vector<int>> gachaTicketItemIds;
};

}  // namespace TAVRO::Gacha::Header

namespace TAVRO::Gacha {

/// The back button's label over the gacha apps: the event app while the event's top dialog is
/// open; else the app `scene` was opened from, the anniversary standing in for the home while
/// one is set.
std::string BackAppLabel(SceneId scene);

/// The gacha's header: the title with the way back, home, the draw history, the currencies and
/// the ticket counters that the selected gacha's single draw can be paid with.
class GachaHeaderViewController : public UIBase {
 public:
  void Init();
  void SetApSupplyCallback(Action<> onApSupply);
  void SetVirtualSupplyCallback(Action<> onVirtualSupply);
  void SetCurrencyVisible(Common::Header::CurrencyType type, bool flag);
  Step HeaderIn();
  Step HeaderOut();
  void SetActiveTicket(Network::GachaModeFilterType filterType, bool flag);
  void SetActiveNormalTicket(bool flag) { SetActive(gachaTicketNormal, flag); }
  void OnClick_History();
  Ref<Button> ButtonHome() const { return headerCommon ? headerCommon->ButtonHome() : nullptr; }
  bool IsPlayingInOut() const { return animInOut && animInOut->IsPlaying(); }

  Action<> onHome;
  Action<> onPrevApp;
  /// The tutorial's way home: run after the home action.
  Action<> onHomeTutorial;

 protected:
  void OnDestroy() override;

 private:
  void SetHistoryButton();
  void OnHome();

  OptionalRef<OrbisUtil::Animation::AnimationInOut> animInOut;
  Ref<Common::Header::HeaderCommon> headerCommon;
  Ref<Common::Header::TitleBase> titleBase;
  OptionalRef<::UI::TextButton> historyButton;
  Ref<Header::GachaTicket> gachaTicketNormal;
  Ref<Header::GachaTicket> gachaTicketSSR;
  Ref<Header::GachaTicket> gachaTicketUR;
  Ref<Header::GachaTicket> gachaTicketURPlus;
  OptionalRef<GameObject> canvasPhoneObj;
  FIELDS(GachaHeaderViewController, animInOut, headerCommon, titleBase, historyButton,
         gachaTicketNormal, gachaTicketSSR, gachaTicketUR, gachaTicketURPlus, canvasPhoneObj)
};

}  // namespace TAVRO::Gacha
