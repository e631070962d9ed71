#pragma once

#include "core/animation/animation_in_out.h"
#include "core/ui/ui_base.h"
#include "wanderling/wanderling_rows.h"

namespace TAVRO::Common::Header {
class CurrencyBase;
}

namespace TAVRO::SceneWanderling {

/// The dialog in which the player confirms a re-run's start: it names the event and offers the
/// ways to pay that the player can afford now, or the one free start while it is offered.
class WanderlingConfirmModal : public UIBase {
 public:
  /// Fills and opens the dialog; `endAct` runs once the re-run has started.
  void Init(RevivalDetailRow revivalDetail, ReleaseRow releaseData, RevivalRow revival,
            Action<> endAct);
  /// The list's year filter, applied again when a story brings the player back.
  void SetYear(int year) { selectYear = year; }
  /// Item 0 is the free start.
  Step OpenEvent(int eventId, int ItemId);
  /// Turns the free layout into the paying one once the offer has ended.
  Step FirstFreeCount();
  void Close();
  void closeAction();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetPayingLayout();
  void Hide();

  Ref<EventTrigger> eventTrigger;
  Ref<Text> eventNameText;
  Ref<Text> messageText;
  Ref<OrbisUtil::Animation::AnimationInOut> anim01;
  Ref<RawImage> iconTex;
  Ref<GameObject> normalBtnGroup;
  Ref<Button> leftButton;
  Ref<Text> leftButtonText;
  Ref<Text> leftButtonNeedHeadText;
  Ref<Text> leftButtonNeedNumText;
  Ref<RawImage> leftButtonIcon;
  Ref<Button> rightButton;
  Ref<Text> rightButtonText;
  Ref<Text> rightButtonNeedHeadText;
  Ref<Text> rightButtonNeedNumText;
  Ref<Button> closeButton;
  Ref<Text> closeButtonText;
  Ref<Button> freeButton;
  Ref<Text> freeButtonText;
  Ref<Text> freeButtonFirstOnlyText;
  Ref<Common::Header::CurrencyBase> leftItemHeader;
  Ref<Common::Header::CurrencyBase> rightItemHeader;
  FIELDS(WanderlingConfirmModal, eventTrigger, eventNameText, messageText, anim01, iconTex,
         normalBtnGroup, leftButton, leftButtonText, leftButtonNeedHeadText, leftButtonNeedNumText,
         leftButtonIcon, rightButton, rightButtonText, rightButtonNeedHeadText,
         rightButtonNeedNumText, closeButton, closeButtonText, freeButton, freeButtonText,
         freeButtonFirstOnlyText, leftItemHeader, rightItemHeader)

  Action<> endAct;
  RevivalDetailRow revivalDetail;
  ReleaseRow releaseData;
  RevivalRow revival;
  int selectYear = 0;
  /// A start is under way: the buttons wait for it.
  bool isStarting = false;
};

}  // namespace TAVRO::SceneWanderling
