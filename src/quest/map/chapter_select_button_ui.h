#pragma once

#include "core/ui/ui_base.h"

namespace TAVRO::SceneQuest::UI {

/// The map screen's button that opens the chapter list.
class ChapterSelectButtonUI : public UIBase {
 public:
  void Initialize();
  void OnButton();

 private:
  OptionalRef<Button> chapterSelectButton;
  OptionalRef<Text> chapterSelectButtonText;
  FIELDS(ChapterSelectButtonUI, chapterSelectButton, chapterSelectButtonText)
};

}  // namespace TAVRO::SceneQuest::UI
