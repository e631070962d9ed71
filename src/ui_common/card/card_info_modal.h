#pragma once

#include <string_view>

#include "engine/ui/graphics/canvas.h"
#include "ui_common/card/card_info_ui_base.h"

namespace TAVRO::Modal {

/// The card details as a dialog, which any screen may open over itself: the gacha's results, the
/// team editor, card stories and rewards. Its full-size art is a copy of its own that goes with it.
///
///     const auto dialog = CardInfoModal::Open();
///     dialog->Init(card, onClosed, nullptr, true, false);
class CardInfoModal : public SceneContacts::CardInfoUIBase {
 public:
  static constexpr std::string_view kTemplatePath = "Card/Modal_CardInfo";
  static constexpr std::string_view kBigScaleTemplatePath = "Card/Modal_CardBigScale";

  /// Made from its template under `parent` (the dialog service by default); null without it.
  static Ref<CardInfoModal> Open(Ref<Transform> parent = nullptr);

  using CardInfoUIBase::Init;
  /// Shows the card. `closeAction` runs once the dialog has gone, `closeBeginAction` as it begins
  /// to close; `treeAction` runs before the card app opens at the card's tree, and `reopenWait` is
  /// hidden while the tree shows and shown again on the way back. Without data the dialog destroys
  /// itself.
  void Init(Shared<Data::CharaCardData> data, Action<> closeAction = nullptr,
            Action<> closeBeginAction = nullptr, bool isRewardInfo = false,
            bool useTeamDataSin = false, Action<> treeAction = nullptr,
            Ref<GameObject> reopenWait = nullptr, bool isMovieStillBtn = true);
  void Init(Shared<Data::MemoryCardData> data, Action<> closeAction = nullptr,
            Action<> closeBeginAction = nullptr, bool isRewardInfo = false,
            bool useTeamDataSin = false, Action<> treeAction = nullptr,
            Ref<GameObject> reopenWait = nullptr, bool isMovieStillBtn = true);
  void Init() override;
  void GoEnhanceTree_Collection(int cardId, bool cardType, int collectionId) override;
  void Close();

  Ref<engine::Canvas> Canvas() const { return canvas; }
  /// The full-size art while it is open.
  Ref<SceneContacts::ContactsBigScaleCardModal> BigScale() const { return bigScale; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void SetActions(Action<> closeAction, Action<> closeBeginAction, Action<> treeAction,
                  Ref<GameObject> reopenWait, bool rewardInfo, bool movieStillBtn);
  void OpenBigScale(BigScaleData data);
  void CloseBigScale();
  Step CloseProc();
  void DestroyLater();

  OptionalRef<engine::Canvas> canvas;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> anim;
  OptionalRef<::Common::Modal::ModalBlur> blur;
  OptionalRef<Button> closeBtn;
  OptionalRef<Button> buttonBg;
  OptionalRef<Text> closeBtnText;
  Ref<SceneContacts::ContactsBigScaleCardModal> bigScale;
  Action<> closeAction;
  Action<> closeBeginAction;
  Action<> treeAction;
  Ref<GameObject> reopenWait;
  bool isClosing = false;
  bool launcherWasEnabled = false;
  FIELDS(CardInfoModal, canvas, anim, blur, closeBtn, buttonBg, closeBtnText)
};

}  // namespace TAVRO::Modal
