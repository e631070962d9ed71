#pragma once

#include <array>
#include <string>

#include "core/animation/animation_in_out.h"
#include "core/ui/text/emoji_text.h"
#include "core/ui/text/text_button.h"
#include "engine/ui/graphics/canvas.h"
#include "engine/ui/graphics/raw_image.h"
#include "shop/modal/modal_base.h"

namespace TAVRO::Shop::Modal {

/// How many units of paid currency to spend on a refill: plus and minus (held down, they speed
/// up), what is held before and after, and the cost, marked when it passes what the player holds.
class ModalCommonBuy : public ModalBase {
 public:
  static constexpr int kMostPayCount = 99999999;

  /// `onShop` is taken and never offered. `defaultPayCount` below 2 starts at 1.
  void Init(int rate, int beforeCount, int visibleMaxCount, Action<int> onOk, Action<> onCancel,
            Action<> onShop, int defaultPayCount);
  Step In();

  void OnClick_Plus();
  void OnLongPressing_Plus();
  void OnClick_Minas();
  void OnLongPressing_Minas();
  void OnClick_Ok();
  void OnClick_Cancel();

  int PayCount() const { return payCount; }
  int BeforeCount() const { return beforeCount; }
  /// payCount × rate, at most the largest int.
  int BuyCount() const;
  Ref<engine::Canvas> Canvas() const { return canvas; }

  OptionalRef<::UI::EmojiText> titleText;
  OptionalRef<Text> messageText;
  OptionalRef<Text> buyText;
  OptionalRef<Text> payText;
  OptionalRef<RawImage> imageIconBuy;
  OptionalRef<Text> textBuyWealthBefore;
  OptionalRef<GameObject> billingObj;
  OptionalRef<GameObject> virtualObj;
  OptionalRef<GameObject> apObj;

 protected:
  void Awake() override;
  void OnDestroy() override;
  Step _Finish() override;

 private:
  void SetPayText(int payCnt, int haveCnt);
  void UpdateBuyInfo();
  void CheckButtonEnabled();
  /// Refreshes the texts after a change of the count; `withSound` plays the count's tick.
  void Refresh(bool withSound);
  /// The long press's step of acceleration for the time held so far.
  int AccelStep() const;
  void CloseAction();

  OptionalRef<engine::Canvas> canvas;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> animInOut;
  OptionalRef<Text> payNumText;
  OptionalRef<Text> textBuyWealthAfter;
  OptionalRef<Text> textBuyWealthIncrease;
  OptionalRef<::UI::TextButton> plusButton;
  OptionalRef<::UI::TextButton> minasButton;
  OptionalRef<GameObject> objPlusDisable;
  OptionalRef<GameObject> objMinasDisable;
  OptionalRef<::UI::TextButton> cancelButton;
  OptionalRef<::UI::TextButton> okButton;
  FIELDS(ModalCommonBuy, titleText, messageText, buyText, payText, imageIconBuy,
         textBuyWealthBefore, billingObj, virtualObj, apObj, canvas, animInOut, payNumText,
         textBuyWealthAfter, textBuyWealthIncrease, plusButton, minasButton, objPlusDisable,
         objMinasDisable, cancelButton, okButton)

  static constexpr std::array<int, 4> addTable = {10, 50, 100, 500};
  int rate = 0;
  float touchTime = 0;
  std::string warningFormat;
  bool isPlusAccelOn = false;
  bool isMinasAccelOn = false;
  Action<int> onOk;
  Action<> onCancel;
  int payCount = 1;
  int maxPayCount = kMostPayCount;
  int beforeCount = 0;
  int visibleMaxCount = 0;
  int prevPhoneRenderType = -1;
};

}  // namespace TAVRO::Shop::Modal
