#pragma once

#include <string>
#include <vector>

#include "content/still/still_util.h"
#include "core/animation/animation_in_out.h"
#include "core/ui/text/text_button.h"
#include "data/gacha/gacha_data_manager.h"
#include "net/records/appeal_card.h"
#include "shop/entry.h"

namespace TAVRO::Gacha {

class GachaHeaderViewController;
namespace UI {
class GachaButton;
class BonusRoot;
}  // namespace UI
namespace Modal {
class ModalGachaConfirm;
}

using PlayerMode = Network::Response::Gacha::List::TypeGacha::Mode;
using MasterMode = Network::Response::MasterGacha::List::Mode;

/// Fills the confirmation of a paid draw: one button per affordable way to pay, and a word of
/// caution when a missing ticket could be made up with one of the other class.
class ConfirmModalController {
 public:
  void Init(const Shared<Network::Response::MasterGacha::List>& masterGacha,
            const std::vector<Shared<PlayerMode>>& modes,
            const std::vector<Shared<PlayerMode>>& invalidTicketModes,
            const Ref<Modal::ModalGachaConfirm>& modal, Action<> onFinish);

 private:
  bool CreateButton(const Ref<UIBase>& prefab, const Ref<Transform>& anchor,
                    const Shared<PlayerMode>& mode,
                    const Network::Response::MasterGacha::List& masterGacha);
  static Step Draw(int gachaId, Shared<MasterMode> mode, Action<> onFinish,
                   Weak<Modal::ModalGachaConfirm> modal);
  /// The server's draw; `onFinish` runs once it has answered.
  static Step Send(int gachaId, Shared<MasterMode> mode, Action<> onFinish);
  static Step TimeOverProcess(Weak<Modal::ModalGachaConfirm> modal);

  int gachaId = -1;
  Weak<Modal::ModalGachaConfirm> modal;
  Action<> onFinish;
};

/// The draw page of one gacha: its banner, times and texts, and the single and ten-draw buttons
/// with every way a press goes on: free, confirmed, short of the cost, or over in time.
class GachaViewController : public UIBase {
 public:
  void Init(Shared<Data::GachaData> gachaData);
  /// Refreshes the closing time.
  void UpdateView();
  void UpdateCloseTime();
  void OnClick_Single();
  void OnClick_Ten();
  void ExecuteProc(Network::GachaModeType modeType);
  void ShortageProc(int shortageCount, int shortageItemType, Network::GachaModeType modeType);
  void NoticeExecuted(bool isBirthdayGacha);
  void StartCheckFreeRecovery();
  void StopCheckFreeRecovery();
  void OnClick_RewardList();
  void SetHeaderTicket(const std::vector<Shared<MasterMode>>& modes);
  void BackgroundInit() { background = 0; }
  /// The refill count for a shortage of soft currency, at least 1.
  static int SoftCurrencyPayCount(int shortage);

  const Shared<Data::GachaData>& GachaData() const { return gachaData; }
  const Ref<UI::GachaButton>& Play01Button() const { return play01Button; }
  const Ref<UI::GachaButton>& Play10Button() const { return play10Button; }
  OptionalRef<GachaHeaderViewController> Header;
  Action<Shared<Network::Response::AppealCard>, bool> OnPickup;

 protected:
  void OnDestroy() override;

 private:
  /// What a draw button tells of the free draws among its modes.
  struct FreeInfo {
    std::string end;
    int remaining = 0;
    bool countOpen = false;
    bool firstFree = false;
    bool repeatFree = false;
    bool countFree = false;
  };

  void InitModes();
  void InitButton(const Ref<UI::GachaButton>& button, Network::GachaModeType modeType,
                  int filterType, Action<> onClick, bool earlyTutorial);
  bool CanExecute(Network::GachaModeType modeType);
  void InitCountFreeInfo();
  /// A kind other than Single counts as ten.
  std::vector<Shared<PlayerMode>>& ModesOf(Network::GachaModeType modeType);
  std::vector<Shared<MasterMode>>& MasterModesOf(Network::GachaModeType modeType);
  FreeInfo& FreeOf(Network::GachaModeType modeType);
  void Rearm(Network::GachaModeType modeType, bool oneShot = true);
  void TimeOverDialog(bool countFree);
  void FreeDraw(Network::GachaModeType modeType, const Shared<PlayerMode>& mode, bool stopPoll);
  void PaidDraw(Network::GachaModeType modeType);
  Step Draw(Shared<MasterMode> mode, Network::GachaModeType modeType);
  Step GachaConfirmProc(std::vector<Shared<PlayerMode>> modes,
                        std::vector<Shared<PlayerMode>> invalidTicketModes,
                        Network::GachaModeType modeType);
  Step CheckFreeRecovery();
  Step RewardListProc();
  Step ChangeBanner(int background_id, bool is_drag);
  /// False when the page's card is in neither card master, and so has no still.
  StepOf<bool> ShowStillPage(Network::Response::Gacha::List::TypeGacha::Background page);
  void StopStill();
  Step UpdateTopImage();
  Step UpdateLogoImage();
  Step UpdateReproduceMark();
  void OnDrag(const PointerEventData& data);
  bool IsBirthdayGacha() const;
  /// A picture page arrived, or failed with none.
  static void ShowPicturePage(const Weak<GachaViewController>& page, const Ref<Texture>& texture);
  /// Drawable now: valid, or a repeating free draw that has come back.
  static bool IsDrawable(const PlayerMode& mode) {
    return mode.IsValid() || mode.IsRepeatFreeValid();
  }
  static bool BirthdayDrawsLeft();
  void ChangePage(int step);

  Shared<Data::GachaData> gachaData;
  /// The gacha's modes that are valid now, by kind; their master rows in the same order.
  std::vector<Shared<PlayerMode>> singleModes;
  std::vector<Shared<PlayerMode>> tenModes;
  std::vector<Shared<MasterMode>> singleMasterModes;
  std::vector<Shared<MasterMode>> tenMasterModes;
  FreeInfo singleFree;
  FreeInfo tenFree;
  std::vector<Shared<PlayerMode>> freeRepeatModes;
  ConfirmModalController confirmController;
  Coroutine coCheckFreeRecovery;
  Coroutine coChangeBanner;
  Coroutine coTopImage;
  Coroutine coStillLoop;
  std::string still_code;
  int movieType = 0;
  Weak<Modal::ModalGachaConfirm> confirm;
  int background = 0;
  bool bChecked = false;
  bool bChenging = false;

  Ref<UI::GachaButton> play01Button;
  Ref<UI::GachaButton> play10Button;
  OptionalRef<::UI::TextButton> rewardListButton;
  OptionalRef<GameObject> infoObj;
  OptionalRef<Text> infoText;
  OptionalRef<GameObject> limitTimeObj;
  OptionalRef<Text> limitTimeText;
  OptionalRef<GameObject> CountFreeInfo;
  OptionalRef<Text> CountFreeInfoText;
  OptionalRef<Text> CountFreeInfoPeriodText;
  OptionalRef<::UI::TextButton> buttonPickup;
  OptionalRef<GameObject> reproduceMarkObj;
  OptionalRef<Shop::ShopSupplyVirtualController> virtualSupplyController;
  OptionalRef<RawImage> topImage;
  OptionalRef<RawImage> PicupImage;
  OptionalRef<RawImage> logoImage;
  OptionalRef<RawImage> CardImageObj;
  OptionalRef<Util::Still::StillObjL> MovieStillObj;
  OptionalRef<Util::Still::ImageStillObjL> ImageStillObj;
  OptionalRef<engine::EventTrigger> eventTrigger;
  OptionalRef<Button> ArrowLeft;
  OptionalRef<Button> ArrowRight;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> BannerChangeAnim;
  OptionalRef<UI::BonusRoot> bonusUI;
  FIELDS(GachaViewController, play01Button, play10Button, rewardListButton, infoObj, infoText,
         limitTimeObj, limitTimeText, CountFreeInfo, CountFreeInfoText, CountFreeInfoPeriodText,
         buttonPickup, reproduceMarkObj, virtualSupplyController, topImage, PicupImage, logoImage,
         CardImageObj, MovieStillObj, ImageStillObj, eventTrigger, ArrowLeft, ArrowRight,
         BannerChangeAnim, bonusUI)
};

}  // namespace TAVRO::Gacha
