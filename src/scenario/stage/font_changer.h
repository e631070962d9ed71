#pragma once

#include <vector>

#include "core/behaviour/behaviour_base.h"
#include "engine/ui/text/text.h"
#include "net/enums/account.h"

namespace TAVRO::Adv {

/// Sets the story screen's texts for players who do not read Japanese: the screens are designed
/// in Japanese type, whose serif and loose lines suit that language alone, so the others read
/// the plain face of their own region at plain spacing. Texts listed in `excludeTexts` keep their
/// face. It works once, when it first runs in the story scene.
class FontChanger : public BehaviourBase {
 public:
  /// The face that a text of `kind` takes for a reader of `language`.
  static FontFamily FaceFor(Network::LanguageId language, FontFamily kind);

 protected:
  void Start() override;

 private:
  void Change(Network::LanguageId language);

  std::vector<Ref<Text>> excludeTexts;
  FIELDS(FontChanger, excludeTexts)
};

}  // namespace TAVRO::Adv
