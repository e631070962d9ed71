#pragma once

#include "core/ui/ui_base.h"
#include "engine/anim/animation.h"

namespace TAVRO::SceneQuest::UI {

/// Switches the chapter between its normal and its secret map, behind a page-turn.
class MapChangeButtonUI : public UIBase {
 public:
  static constexpr std::string_view kInClip = "Map_Change_In";
  static constexpr std::string_view kOutClip = "Map_Change_Out";

  void Initialize();
  void SetActiveMapChangeButton(bool flag);
  /// Names the map the button leads to.
  void ChangeButtonText();
  Step PlayMapChangeIn();
  Step PlayMapChangeOut();
  void OnMapChangeButton();

 private:
  Step PlayAnim(std::string animName);

  OptionalRef<GameObject> mekuriObj;
  OptionalRef<Button> mapChangeButton;
  OptionalRef<GameObject> normalObj;
  OptionalRef<Text> normalText;
  OptionalRef<GameObject> hardObj;
  OptionalRef<Text> hardText;
  OptionalRef<Animation> anim;
  FIELDS(MapChangeButtonUI, mekuriObj, mapChangeButton, normalObj, normalText, hardObj, hardText,
         anim)
};

/// The cover that hides the map while another chapter is built.
class ChapterChangeUI : public UIBase {
 public:
  Step PlayChapterChangeIn() { co_await PlayAnim("Chapter_Change_In"); }
  Step PlayChapterChangeOut() { co_await PlayAnim("Chapter_Change_Out"); }

 private:
  Step PlayAnim(std::string animName);

  OptionalRef<Animation> anim;
  FIELDS(ChapterChangeUI, anim)
};

}  // namespace TAVRO::SceneQuest::UI
