#pragma once

#include <string>

#include "core/ui/ui_base.h"

namespace engine {
class Text;
class RawImage;
}  // namespace engine

namespace TAVRO::SceneBattle::UI {

/// The banner of one active skill of an activation: the card's art, the skill's name and level,
/// its score, a counter mark and the passive skill it set off.
class BattleCutInSkillUI : public UIBase {
 public:
  struct CutInData {
    int level = 0;
    int score = 0;
    std::string skillname;
    bool isPlayer = true;
    bool isCounter = false;
    int passiveSkillId = -1;
    int charaNo = 0;
    void SetData(int Level, int Score, bool IsPlayer, std::string Skillname, bool IsCounter,
                 int PassiveSkillId, int CharaNo);
  };

  static constexpr std::string_view SkillNameFormat = "{0}<size=40> Lv </size><size=60>{1}</size>";

  void Init(const CutInData& cutInData);
  Step AnimStart();
  /// Leaves, then destroys the banner.
  Step OutAnim();
  bool IsMovie = false;
  bool isPlayer = true;
  int charaNo = -1;

 private:
  Ref<Text> skillNameLbl;
  OptionalRef<Text> skillScoreLbl;
  Ref<GameObject> counterObj;
  Ref<GameObject> skillInfoObj;
  Ref<Text> skillInfoText;
  OptionalRef<RawImage> charaImage;
  FIELDS(BattleCutInSkillUI, skillNameLbl, skillScoreLbl, counterObj, skillInfoObj, skillInfoText,
         charaImage)
};

}  // namespace TAVRO::SceneBattle::UI
