#pragma once

#include "core/animation/animation_in_out.h"
#include "core/ui/text/emoji_text.h"
#include "core/ui/text/text_button.h"
#include "engine/ui/graphics/canvas.h"
#include "net/master/master_shop.h"
#include "shop/modal/modal_base.h"

namespace TAVRO::Shop::UI {
class CostInfoUI;
class ItemBarUI;
}  // namespace TAVRO::Shop::UI

namespace TAVRO::Shop::Modal {

/// What both buy confirmations share: the cost line, the two answers (each once per Init; the
/// back key cancels) and the closing clip. Its flow closes it; a click does not.
class ModalBuyBase : public ModalBase {
 public:
  using MasterLineup = Network::Response::MasterShop::List::Lineup;

  virtual void Init(Shared<MasterLineup> lineupMaster, Action<> onOk, Action<> onCancel) = 0;
  void OnClick_Ok();
  void OnClick_Cancel();

 protected:
  void Awake() override;
  void OnDestroy() override;
  Step _Finish() override;

  /// The title, the message for the lineup's cost and the shown decorations.
  void InitTexts(const MasterLineup& lineup, std::string_view titleKey,
                 std::string_view messageKey);
  /// Labels the buttons, keeps the answers and shows the dialog.
  void Show(std::string_view okKey, std::string_view cancelKey, Action<> ok, Action<> cancel);
  /// A widget for a reward collection under `parent`: a costume's picture or an item icon.
  void AddCollectionWidget(int collectionId, const Ref<Transform>& parent);
  /// A widget for a reward item under `parent`: a card fragment's parts or an item icon.
  void AddItemWidget(int itemId, int count, bool asFragment, const Ref<Transform>& parent);

  OptionalRef<engine::Canvas> canvas;
  OptionalRef<GameObject> billingObj;
  OptionalRef<GameObject> changeItemObj;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> animInOut;
  OptionalRef<::UI::EmojiText> titleText;
  OptionalRef<Text> messageText;
  OptionalRef<UI::CostInfoUI> costInfoUI;
  OptionalRef<::UI::TextButton> okButton;
  OptionalRef<::UI::TextButton> closeButton;
  OptionalRef<GameObject> itemSUIPrefab;
  OptionalRef<GameObject> cardPartsSUIPrefab;
  OptionalRef<GameObject> itemCostumesUIPrefab;
  bool isFirstInitCall = true;
  FIELDS(ModalBuyBase, canvas, billingObj, changeItemObj, animInOut, titleText, messageText,
         costInfoUI, okButton, closeButton, itemSUIPrefab, cardPartsSUIPrefab, itemCostumesUIPrefab)

 private:
  Action<> onOk;
  Action<> onCancel;
};

/// Asks the player to confirm trading items for one lineup, with its goods shown once.
class ModalBuy : public ModalBuyBase {
 public:
  void Init(Shared<MasterLineup> lineupMaster, Action<> onOk, Action<> onCancel) override;

 private:
  void AddRewards(const MasterLineup& lineup);

  OptionalRef<Transform> itemParentTrasnform;
  OptionalRef<Transform> cardpartsParentTransform;
  FIELDS(ModalBuy, itemParentTrasnform, cardpartsParentTransform)
};

/// Asks the player to confirm trading items for a set: a row for each of its goods, made once.
class ModalBuySet : public ModalBuyBase {
 public:
  void Init(Shared<MasterLineup> lineupMaster, Action<> onOk, Action<> onCancel) override;

 protected:
  void Awake() override;

 private:
  void AddRows(const MasterLineup& lineup);
  Ref<Transform> AddRow();

  OptionalRef<UI::ItemBarUI> itemBarUI;
  FIELDS(ModalBuySet, itemBarUI)
};

}  // namespace TAVRO::Shop::Modal
