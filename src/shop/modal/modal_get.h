#pragma once

#include "core/animation/animation_in_out.h"
#include "core/ui/text/emoji_text.h"
#include "core/ui/text/text_button.h"
#include "engine/ui/graphics/canvas.h"
#include "net/master/master_shop.h"
#include "ui_common/modal/modal_button.h"

namespace TAVRO::Shop::Modal {

/// What a confirmed store purchase brought: the item, and its owned count rising from the total
/// before to the total now. Created hidden; Init shows it, and its owner closes it with Finish
/// after OK.
class ModalGet : public UIBase {
 public:
  using MasterLineup = Network::Response::MasterShop::List::Lineup;

  void Init(Shared<MasterLineup> lineupMaster, Action<> onOk);
  void OnClick_Ok();
  /// Plays the out clip; with `isDestroy` the dialog is destroyed after it.
  Step Finish(bool isDestroy);
  /// Counts from `oldCount` to `newCount`, quickly at first, after a second's pause.
  Step GetAnimProc(int oldCount, int newCount, bool isNoctaCard, float changeInterval);
  void SetAfterCount(int count, bool isNoctaCard);
  void SetCanvasSortingOrder(int order);
  Ref<engine::Canvas> Canvas() const { return canvas; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  static std::string CountText(int count, bool isNoctaCard);

  OptionalRef<engine::Canvas> canvas;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> animInOut;
  OptionalRef<::UI::EmojiText> titleText;
  OptionalRef<Text> messageText;
  OptionalRef<GameObject> arrow01;
  OptionalRef<GameObject> arrow02;
  OptionalRef<Text> beforeNumText;
  OptionalRef<Text> afterNumText;
  OptionalRef<::UI::TextButton> okButton;
  OptionalRef<Transform> itemParentTransform;
  OptionalRef<TAVRO::Modal::Button> eventTriggerBack;
  OptionalRef<GameObject> itemPrefab;
  FIELDS(ModalGet, canvas, animInOut, titleText, messageText, arrow01, arrow02, beforeNumText,
         afterNumText, okButton, itemParentTransform, eventTriggerBack, itemPrefab)

  Action<> onOk;
  Action<> backAction;
  bool isFinished = false;
};

}  // namespace TAVRO::Shop::Modal
