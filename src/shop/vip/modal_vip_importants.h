#pragma once

#include "core/animation/animation_in_out.h"
#include "core/ui/text/text_button.h"
#include "engine/ui/layout/linear_layout_group.h"
#include "shop/modal/modal_base.h"
#include "ui_common/modal/modal_button.h"

namespace TAVRO::Shop::Vip {

/// A benefit's heading in the benefits list.
class VipImportantTitleUI : public UIBase {
 public:
  void SetTitle(std::string title) { SetText(textTitle, std::move(title)); }

 private:
  OptionalRef<Text> textTitle;
  FIELDS(VipImportantTitleUI, textTitle)
};

/// A benefit's picture, with its placeholder until the picture has come.
class VipSpecialGiftUI : public UIBase {
 public:
  const Ref<RawImage>& Image() const { return image; }
  const Ref<GameObject>& ImageDefault() const { return imageDefault; }

 private:
  OptionalRef<RawImage> image;
  OptionalRef<GameObject> imageDefault;
  FIELDS(VipSpecialGiftUI, image, imageDefault)
};

/// What the VIP course gives, a heading, a picture and a sentence for each benefit; the later
/// benefits appear from their release dates.
class ModalVipImportants : public Modal::ModalBase {
 public:
  void InitByBenefits();
  void CreateTitleItem(std::string title);
  void CreateImageItem(const std::string& filePath);
  void CreateSentenceItem(std::string sentence);
  Step UpdateLayoutGroup();
  void OnClick_Close();

  /// "VIP_BenefitDetails_007_English" for picture 7 in English.
  static std::string PictureName(int number);

 protected:
  void Awake() override;
  Step _Finish() override;

 private:
  void AddBenefit(std::string title, int picture, std::string sentence);

  OptionalRef<engine::Canvas> canvas;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> animInOut;
  OptionalRef<TAVRO::Modal::Button> eventTrigger;
  OptionalRef<::UI::TextButton> buttonClose;
  OptionalRef<engine::VerticalLayoutGroup> layoutGroup;
  OptionalRef<VipImportantTitleUI> cloneTitleUI;
  OptionalRef<VipSpecialGiftUI> cloneImageUI;
  OptionalRef<Text> cloneTextSentence;
  FIELDS(ModalVipImportants, canvas, animInOut, eventTrigger, buttonClose, layoutGroup,
         cloneTitleUI, cloneImageUI, cloneTextSentence)

  /// The back key stays live after the close button: a second close would play the closing clip
  /// again on a dialog that the first is destroying.
  bool isClosing = false;
};

}  // namespace TAVRO::Shop::Vip
