#pragma once

#include <map>
#include <vector>

#include "core/behaviour/behaviour_singleton.h"
#include "core/ui/ui_base.h"
#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "quest/quest_types.h"

namespace TAVRO::SceneQuest {

namespace ModalControl {
class ModalControl;
}
namespace UI {
class CampaignControl;
}

/// One chapter of one page of the chapter list, open or locked.
class ChapterButtonUI : public UIBase {
 public:
  void Initialize(std::string questCode, int chapterNum, MapType mapType);
  void SetButtonTypeToActive();
  void SetButtonTypeToNowSelect();
  void SetChapterTitle();
  void SetNowGetResultNum();
  void SetCanGetStar();
  void UpdateCampaignInfo();
  /// On the main story's secret page a chapter opens with its normal map and the previous
  /// chapter's secret one; elsewhere with the previous chapter's normal map and its level.
  bool IsOpen() const;
  void OnButton();

  int ChapterNum() const { return chapterNum; }
  MapType ButtonMapType() const { return mapType; }

 private:
  OptionalRef<Button> button_Active;
  OptionalRef<Button> button_NowSelect;
  OptionalRef<Text> button_Active_Text;
  OptionalRef<Text> button_NowSelect_Text;
  OptionalRef<GameObject> lock_Mark;
  OptionalRef<GameObject> lock_Base;
  OptionalRef<Text> nowGetResultNum;
  OptionalRef<Text> allCanGetResultNum;
  OptionalRef<UI::CampaignControl> campaignControl;
  FIELDS(ChapterButtonUI, button_Active, button_NowSelect, button_Active_Text,
         button_NowSelect_Text, lock_Mark, lock_Base, nowGetResultNum, allCanGetResultNum,
         campaignControl)

  std::string questCode;
  int chapterNum = 0;
  MapType mapType = MapType::NORMAL;
};

/// The chapter list: a page of chapters per map type, the tab between them, and closing.
class ChapterSelectModalUI : public UIBase {
 public:
  static constexpr float ChapterButtonSpace = 10;

  Step Initialize();
  Step In();
  Step Out();
  /// Scrolls the page so that the chapter's button comes to the top.
  void AutoScroll(int chapter, MapType mapType);
  void SetActiveModal(bool active);
  void OnBlackBaseButton() { OnCloseButton(); }
  void OnCloseButton();
  /// Each tab names the other page and leads there.
  void OnTabNormalButton();
  void OnTabSecretButton();
  void SetActiveTabNormal();
  void SetActiveTabSecret();
  /// Shows the page of the map on screen.
  void SetChapterSelectModalMapTypeTab();
  void SetAllButtonType();
  void SetAllNowGetResultNum();
  void SetAllCanGetResultNum();
  void UpdateAllBoostInfo();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void CreateChapterButton(MapType mapType);
  void SetTabButton(bool shown);
  template <class Visit>
  void ForEachButton(Visit visit);
  Action<> BackAction() { return {this, &ChapterSelectModalUI::OnCloseButton}; }

  OptionalRef<CanvasGroup> canvasGroup;
  OptionalRef<Button> black_BaseButton;
  OptionalRef<Text> modalName;
  OptionalRef<Button> closeButton;
  OptionalRef<Text> closeButtonText;
  OptionalRef<GameObject> chapterButtonGroup_Normal;
  OptionalRef<GameObject> chapterButtonGroup_Secret;
  OptionalRef<Transform> chapterButtonParent_Normal;
  OptionalRef<Transform> chapterButtonParent_Secret;
  OptionalRef<ScrollRect> normalScrollRect;
  OptionalRef<ScrollRect> secretScrollRect;
  OptionalRef<GameObject> tab_NormalObj;
  OptionalRef<GameObject> tab_SecretObj;
  OptionalRef<GameObject> tabButtonGroup;
  OptionalRef<Button> tab_NormalButton;
  OptionalRef<Text> tab_NormalButtonText;
  OptionalRef<Button> tab_SecretButton;
  OptionalRef<Text> tab_SecretButtonText;
  OptionalRef<GameObject> chapterButtonTemplate;
  OptionalRef<GameObject> chapterButton_SecretTemplate;
  OptionalRef<ModalControl::ModalControl> modalControl;
  FIELDS(ChapterSelectModalUI, canvasGroup, black_BaseButton, modalName, closeButton,
         closeButtonText, chapterButtonGroup_Normal, chapterButtonGroup_Secret,
         chapterButtonParent_Normal, chapterButtonParent_Secret, normalScrollRect, secretScrollRect,
         tab_NormalObj, tab_SecretObj, tabButtonGroup, tab_NormalButton, tab_NormalButtonText,
         tab_SecretButton, tab_SecretButtonText, chapterButtonTemplate,
         chapterButton_SecretTemplate, modalControl)

  std::map<MapType, std::vector<Ref<ChapterButtonUI>>> chapterButtons;
  float buttonSize = 0;
  bool isExeAutoScroll = false;
};

/// Owns the chapter list of the quest scene.
class ChapterSelectModalUISetting : public BehaviourSingleton<ChapterSelectModalUISetting> {
 public:
  static Step CreateChapterSelectModal();
  static Step CloseModal();
  static Ref<ChapterSelectModalUI> Current();

 private:
  OptionalRef<GameObject> chapterSelectModalTemplate;
  OptionalRef<Transform> chapterSelectModalParent;
  FIELDS(ChapterSelectModalUISetting, chapterSelectModalTemplate, chapterSelectModalParent)

  Ref<ChapterSelectModalUI> chapterSelectModalUI;
};

}  // namespace TAVRO::SceneQuest
