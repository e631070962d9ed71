#pragma once

#include "core/ui/ui_base.h"

namespace TAVRO::SceneHome::UI {

/// Shown on the home while no character stands there: a note, laid out for Japanese or for the
/// other languages.
class CharaNoneUI : public UIBase {
 public:
  Step Open();
  Step Close();

 private:
  OptionalRef<GameObject> rootJapanese;
  OptionalRef<GameObject> rootEnglish;
  FIELDS(CharaNoneUI, rootJapanese, rootEnglish)
};

}  // namespace TAVRO::SceneHome::UI
