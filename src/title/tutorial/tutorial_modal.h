#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/animation/animation_in_out.h"
#include "core/ui/blur/modal_blur.h"
#include "core/ui/text/text_button.h"
#include "core/ui/ui_base.h"
#include "data/tutorial/tutorial_manager.h"
#include "ui_common/pages/unit_page_ui.h"

namespace TAVRO::Tutorial {

/// The paged picture dialog of a tutorial step: a server picture and a text per page, turned with
/// the arrows or a swipe. Unless shown again as help, it closes only once the last page was seen.
class Modal : public UIBase {
 public:
  /// Ends after the out clip; the caller destroys the dialog.
  Step Open(std::vector<TutorialPage> datas, bool isHelp, bool isUseHelp);
  void SetPage(int page);
  void OnLeft() { SetPage(currentPage - 1); }
  void OnRight() { SetPage(currentPage + 1); }

  int CurrentPage() const { return currentPage; }
  /// The page marks, one a page when there are several.
  const std::vector<Ref<SceneQuest::UI::UnitPageUI>>& Pages() const { return pages; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Init(std::vector<TutorialPage> pages);
  void Finish() { bFinished = true; }
  void PushClose();
  void OnBeginDrag(const PointerEventData& data);
  void OnDrag(const PointerEventData& data);
  void OnEndDrag(const PointerEventData& data);
  void OnDown(const PointerEventData& data);
  void OnClick(const PointerEventData& data);
  /// Help closes on a tap beside its body at once, a lesson only once its last page was seen.
  bool MayCloseByTap() const;
  bool IsInsideBody(Vec2 screenPoint) const;

  OptionalRef<GameObject> pagePrefab;
  OptionalRef<Canvas> canvas;
  OptionalRef<EventTrigger> eventTrigger;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> anmInOut;
  OptionalRef<RawImage> image;
  OptionalRef<Text> textSentence;
  OptionalRef<::UI::TextButton> buttonL;
  OptionalRef<::UI::TextButton> buttonR;
  OptionalRef<::UI::TextButton> buttonClose;
  OptionalRef<GameObject> goDefault;
  OptionalRef<Transform> modalArea;
  OptionalRef<::Common::Modal::ModalBlur> modalBlur;  // Ends as the pages close.
  FIELDS(Modal, pagePrefab, canvas, eventTrigger, anmInOut, image, textSentence, buttonL, buttonR,
         buttonClose, goDefault, modalArea, modalBlur)

  int currentPage = 0;
  bool isHelp = false;
  bool isUseHelp = false;
  bool isViewLastPage = false;
  bool bFinished = false;
  bool bClosePushed = false;
  bool bChecked = true;
  bool bClick = true;
  std::vector<TutorialPage> datas;
  std::map<std::string, Ref<Texture>> textures;
  std::vector<Ref<SceneQuest::UI::UnitPageUI>> pages;
  Action<> closeAct;
};

}  // namespace TAVRO::Tutorial
