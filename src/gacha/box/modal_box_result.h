#pragma once

#include <string_view>
#include <vector>

#include "core/ui/text/text_button.h"
#include "gacha/box/box_draw_rules.h"
#include "ui_common/modal/modal_base.h"

namespace TAVRO::SceneBoxGacha::Modal::Result {

/// What one box gacha draw brought: a row per reward (at most ten), the points left, the complete
/// mark when the draw emptied the box, the buttons to draw again while the box lasts, and the skip
/// when it has just become possible. It destroys itself once closed.
class ModalResult : public TAVRO::Modal::ModalBase {
 public:
  using BoxList = Network::Response::BoxGacha::List;
  using SkipProc = Action<Shared<BoxList>, Action<bool>>;

  static constexpr std::string_view kTemplatePath = "BoxGacha/ModalResult";
  /// Made under `parent`; none without the template.
  static Ref<ModalResult> Create(const Ref<Transform>& parent);

  /// A draw-again press: this dialog closes and a draw of that count starts.
  Action<int> OnExecute;

  using ModalBase::Open;
  /// Ends once the dialog has closed.
  Step Open(Shared<BoxList> boxGacha, Shared<Network::Response::BoxGachaResult> result,
            int currentPoint, SkipButtonState skipButtonState, bool bSkipNew, SkipProc skipProc);
  void OnClose();
  /// The rows shown, for those who look at the dialog from outside.
  int ItemCount() const { return static_cast<int>(items.size()); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void SetExecuteButtons(const BoxList& data, int currentPoint, bool bFinishBox);
  void SetExecuteButton(const Ref<::UI::TextButton>& button, int cost, int times);
  void SetItems(const BoxList& boxGacha, const Network::Response::BoxGachaResult& result);
  Step WatchPeriod(Shared<BoxList> data);

  OptionalRef<GameObject> resultItemPrefab;
  OptionalRef<Transform> goResultRoot;
  OptionalRef<Text> textTitle;
  OptionalRef<GameObject> goExecuteButtonRoot;
  OptionalRef<::UI::TextButton> buttonExecute1;
  OptionalRef<::UI::TextButton> buttonExecute10;
  OptionalRef<::UI::TextButton> buttonClose;
  OptionalRef<Text> textHavePoint;
  OptionalRef<GameObject> goMarkComplete;
  OptionalRef<Text> textComplete;
  OptionalRef<GameObject> goSkipRoot;
  OptionalRef<::UI::TextButton> buttonSkip;
  bool bFinished = false;
  std::vector<Ref<GameObject>> items;
  FIELDS(ModalResult, resultItemPrefab, goResultRoot, textTitle, goExecuteButtonRoot,
         buttonExecute1, buttonExecute10, buttonClose, textHavePoint, goMarkComplete, textComplete,
         goSkipRoot, buttonSkip)
};

}  // namespace TAVRO::SceneBoxGacha::Modal::Result
