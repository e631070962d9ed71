#pragma once

#include "core/animation/animation_in_out.h"
#include "core/ui/ui_base.h"
#include "engine/ui/widgets/scroll_rect.h"

namespace TAVRO::SceneBirthday::UI {

/// A section title of the bonus dialog.
class BonusTitleUI : public UIBase {
 public:
  const Ref<Text>& TitleText() const { return titleText; }

 private:
  Ref<Text> titleText;
  FIELDS(BonusTitleUI, titleText)
};

/// What the birthday bonuses are: two sections of a title, paragraphs and a picture, in a scroll
/// view; the close button, the backdrop and the back key close it.
class BirthdayBonusModalUI : public UIBase {
 public:
  using Sections = std::vector<std::vector<std::string>>;
  /// The keys of each section's titles and paragraphs.
  static const Sections& TitleKeys();
  static const Sections& TextKeys();

  void Init();
  void ResetScroll();
  void OnCloseButton();
  Step Out();
  /// "UserBirthdayEvent/BonusInfo_<event code>_<section>_<language>".
  static std::string BonusInfoPath(const std::string& eventCode, int infoNo,
                                   const std::string& language);
  static Step LoadBonusInfoImage(Ref<RawImage> image, int infoNo, std::string language);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void CreateBonusText();
  Action<> backAction;

  OptionalRef<Button> closeButton;
  OptionalRef<Text> closeButtonText;
  OptionalRef<Button> blackBase;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> anim;
  OptionalRef<BonusTitleUI> bonusTitleUI_Origin;
  OptionalRef<Text> bonusText_Origin;
  OptionalRef<RawImage> bonusImage_Origin;
  OptionalRef<Transform> content;
  OptionalRef<ScrollRect> scrollRect;
  FIELDS(BirthdayBonusModalUI, closeButton, closeButtonText, blackBase, anim, bonusTitleUI_Origin,
         bonusText_Origin, bonusImage_Origin, content, scrollRect)
};

}  // namespace TAVRO::SceneBirthday::UI
