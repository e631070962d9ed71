#pragma once

#include <string_view>
#include <vector>

#include "core/ui/text/text_button.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "gacha/box/box_draw_rules.h"
#include "ui_common/modal/modal_base.h"

namespace TAVRO::SceneBoxGacha::UI {
class BoxGachaInfo;
class BoxSelect;
}  // namespace TAVRO::SceneBoxGacha::UI

namespace TAVRO::SceneBoxGacha::Modal::Detail {

/// The prizes of a box gacha, box by box: a row per prize with how many have been drawn, the
/// drawn and total counts of the box shown, the box picker, and the skip to the next box while it
/// is offered. It destroys itself once closed.
class ModalDetail : public TAVRO::Modal::ModalBase {
 public:
  using BoxList = Network::Response::BoxGacha::List;

  static constexpr std::string_view kTemplatePath = "BoxGacha/ModalDetail";
  /// Made under `parent`; none without the template.
  static Ref<ModalDetail> Create(const Ref<Transform>& parent);

  using ModalBase::Open;
  /// Ends once the dialog is gone. `onSkip` runs after the dialog has been told to close.
  Step Open(Shared<BoxList> data, Ref<Texture> textureHuntIcon, Ref<Texture> tagTexture,
            SkipButtonState skipButtonState, Action<> onSkip);
  void SetClose() { bFinished = true; }
  /// Plays the close and destroys the dialog.
  Step OnClose();
  /// Shows the prizes of that box of the box gacha.
  void OnSelectBox(int boxId);
  void RemoveAll();
  int RowCount() const { return static_cast<int>(items.size()); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void HoldBackKey(bool hold);
  Step EventEndProc();

  OptionalRef<Text> textTitle;
  OptionalRef<RawImage> imageTag;
  Ref<UI::BoxGachaInfo> infoPrefab;
  OptionalRef<::UI::TextButton> buttonClose;
  OptionalRef<GameObject> goMarkEnd;
  OptionalRef<Text> textTotalExecutionTime;
  OptionalRef<Text> textTotalExecutionTitle;
  OptionalRef<UI::BoxSelect> boxSelect;
  OptionalRef<GameObject> goSkipRoot;
  OptionalRef<::UI::TextButton> buttonSkip;
  OptionalRef<RawImage> imageHuntIcon;
  OptionalRef<Text> textPoint;
  OptionalRef<ScrollRect> scrollView;
  std::vector<Ref<UI::BoxGachaInfo>> items;
  Shared<BoxList> data;
  bool bFinished = false;
  bool backStopped = false;
  SkipButtonState skipState = SkipButtonState::Disable;
  FIELDS(ModalDetail, textTitle, imageTag, infoPrefab, buttonClose, goMarkEnd,
         textTotalExecutionTime, textTotalExecutionTitle, boxSelect, goSkipRoot, buttonSkip,
         imageHuntIcon, textPoint, scrollView)
};

}  // namespace TAVRO::SceneBoxGacha::Modal::Detail
