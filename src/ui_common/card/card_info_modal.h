#pragma once

#include <string_view>

#include "engine/ui/graphics/canvas.h"
#include "ui_common/card/card_info_ui_base.h"

namespace TAVRO::Modal {

/// The card details as a dialog, which any screen may open over itself: the gacha's results, the
/// team editor, card stories and rewards. It hides the phone's frame while it shows, and can send
/// the player to the card's enhance tree and come back over the screen it was opened from.
///
///     const auto dialog = CardInfoModal::Open();
///     dialog->Init(card, onClosed, nullptr, true, false);
class CardInfoModal : public SceneContacts::CardInfoUIBase {
 public:
  static constexpr std::string_view kTemplatePath = "Card/Modal_CardInfo";

  /// Made from its template under `parent` (the dialog service by default); null without it.
  static Ref<CardInfoModal> Open(Ref<Transform> parent = nullptr);

  using CardInfoUIBase::Init;
  /// Shows the card. `closeEvent` runs once the dialog has gone, `closeBeginEvent` as it begins
  /// to close; a null one keeps what an earlier Init gave. `goTree`, when given, is the caller's
  /// own way to the card's tree; without it the dialog hides while the tree shows and comes back,
  /// once `reopenWaitOb` is active, when the player returns. Without the card the dialog destroys
  /// itself and only `closeEvent` runs.
  void Init(Shared<Data::CharaCardData> data, Action<> closeEvent = nullptr,
            Action<> closeBeginEvent = nullptr, bool isRewardInfo = false,
            bool useTeamDataSin = false, Action<> goTree = nullptr,
            Ref<GameObject> reopenWaitOb = nullptr, bool isMovieStillBtn = true);
  /// The same for a memory card, whose back key waits until the first run has passed the team
  /// editor's lesson.
  void Init(Shared<Data::MemoryCardData> data, Action<> closeEvent = nullptr,
            Action<> closeBeginEvent = nullptr, bool isRewardInfo = false,
            bool useTeamDataSin = false, Action<> goTree = nullptr,
            Ref<GameObject> reopenWaitOb = nullptr, bool isMovieStillBtn = true);
  void Init() override;
  void GoEnhanceTree_Collection(int cardId, bool cardType, int collectionId) override;
  /// Closes with the Cancel sound; input is off until `closeEvent` has run.
  void Close();
  /// The same, without the sound: the enhance tree's way home.
  void CloseQuietly();
  /// The full-size art, shown once its picture has loaded.
  void BigImage(BigScaleData data);

  Ref<engine::Canvas> Canvas() const { return canvas; }
  Ref<Transform> CloseBtn_Rect() const { return closeBtn_Rect; }
  Ref<Transform> Tutorial_Mask_SkillInfo_Rect() const { return tutorial_Mask_SkillInfo_Rect; }
  /// The in or out clip is playing.
  bool IsEndInAnim() const;
  /// The full-size art last opened, while it is open.
  Ref<SceneContacts::ContactsBigScaleCardModal> BigScale() const { return bigScale; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  template <class Card>
  bool Show(Shared<Card> data, Action<> closeEvent, Action<> closeBeginEvent, bool rewardInfo,
            bool useTeamDataSin, Action<> goTree, Ref<GameObject> reopenWaitOb, bool movieStillBtn);
  void HoldBackKey();
  Step ShowBigScale(Ref<SceneContacts::ContactsBigScaleCardModal> viewer);
  Step CloseProc();
  Step Reopen();

  OptionalRef<engine::Canvas> canvas;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> anim;
  OptionalRef<::Common::Modal::ModalBlur> blur;
  OptionalRef<Button> closeBtn;
  OptionalRef<Button> backGroundButton;
  OptionalRef<Text> closeBtnText;
  Ref<GameObject> scal;
  OptionalRef<Transform> closeBtn_Rect;
  OptionalRef<Transform> tutorial_Mask_SkillInfo_Rect;
  Ref<SceneContacts::ContactsBigScaleCardModal> bigScale;
  Action<> closeEvent;
  Action<> closeBeginEvent;
  Action<> goTree;
  Ref<GameObject> reopenWaitObj;
  bool holdsBackKey = false;
  bool isClosing = false;
  FIELDS(CardInfoModal, canvas, anim, blur, closeBtn, backGroundButton, closeBtnText, scal,
         closeBtn_Rect, tutorial_Mask_SkillInfo_Rect)
};

}  // namespace TAVRO::Modal
