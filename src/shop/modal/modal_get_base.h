#pragma once

#include "core/animation/animation_in_out.h"
#include "core/ui/text/emoji_text.h"
#include "core/ui/text/text_button.h"
#include "engine/ui/graphics/canvas.h"
#include "net/master/master_shop.h"
#include "shop/modal/modal_base.h"
#include "ui_common/modal/modal_button.h"

namespace TAVRO::Shop::Modal {

/// What both purchase result dialogs share: created hidden, shown by their Init, answered by OK,
/// a tap beside them or the back key, and closed by their owner with Finish.
class ModalGetBase : public ModalBase {
 public:
  using MasterLineup = Network::Response::MasterShop::List::Lineup;

  virtual void Init(Shared<MasterLineup> lineupMaster, Action<> onOk) = 0;
  void OnClick_Ok();
  void SetCanvasSortingOrder(int order);
  Ref<engine::Canvas> Canvas() const { return canvas; }

 protected:
  void Awake() override;
  void OnDestroy() override;
  Step _Finish() override;
  /// Binds OK and the tap beside the dialog, keeps `onOk` and shows the dialog.
  void Show(const Ref<::UI::TextButton>& okButton, std::string_view okKey, Action<> ok);

  OptionalRef<engine::Canvas> canvas;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> animInOut;
  OptionalRef<::UI::EmojiText> titleText;
  OptionalRef<Text> messageText;
  OptionalRef<TAVRO::Modal::Button> eventTriggerBack;
  FIELDS(ModalGetBase, canvas, animInOut, titleText, messageText, eventTriggerBack)

 private:
  Action<> onOk;
};

}  // namespace TAVRO::Shop::Modal
