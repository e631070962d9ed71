/*
 * Declares the skill banner, the data it is filled from and the names of its clips. The owner sets
 * the two callbacks, then calls Init, which starts the entry by itself, and at the end runs
 * OutAnim. In between, the clips drive the banner through the public event methods, which forward
 * to the callbacks or set the flag that AnimStart waits on.
 */
#pragma once

#include <string>

#include "core/ui/ui_base.h"
#include "data/cards/card_data.h"
#include "engine/anim/animation.h"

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
    // Any value below 1 means no passive skill, and hides the skill info.
    int passiveSkillId = -1;
    // Position in the team's sortedChara, not a card or character id.
    int charaNo = 0;
    void SetData(int Level, int Score, bool IsPlayer, std::string Skillname, bool IsCounter,
                 int PassiveSkillId, int CharaNo);
  };

  // Rich text with the name at {0} and the level at {1}: "Spin" at level 3 becomes "Spin<size=40>
  // Lv </size><size=60>3</size>".
  static constexpr std::string_view SkillNameFormat = "{0}<size=40> Lv </size><size=60>{1}</size>";
  static constexpr std::string_view InAnim_player = "CutIn_Skill_In_Player";
  static constexpr std::string_view InAnimMovie_player = "CutIn_Skill_In_Player_Anim";
  static constexpr std::string_view OutAnim_player = "CutIn_Skill_Out_Player";
  static constexpr std::string_view OutAnimMovie_player = "CutIn_Skill_Out_Player_Anim";
  static constexpr std::string_view InAnim_enemy = "CutIn_Skill_In_Enemy";
  static constexpr std::string_view InAnimMovie_enemy = "CutIn_Skill_In_Enemy_Anim";
  static constexpr std::string_view OutAnim_enemy = "CutIn_Skill_Out_Enemy";
  static constexpr std::string_view OutAnimMovie_enemy = "CutIn_Skill_Out_Enemy_Anim";

  void Init(const CutInData& cutInData);
  Step AnimStart();
  /// Leaves, then destroys the banner.
  Step OutAnim();
  void SetInAnimAction(Action<> action) { inAnimAction = std::move(action); }
  // Gets true as the entry starts, false from the clip's event, and true again after a movie
  // banner has left.
  void SetSkillChainVisibleAct(Action<bool> action) { skillChainVisibleAction = std::move(action); }

  // Called by the banner's clips.
  void InAnimAction() { inAnimAction(); }
  void SkillChainInvisibleAct() { skillChainVisibleAction(false); }
  void PlayMovieEvent() { bPlayStartMovie = true; }
  void PlaySkillVoice();

  bool IsMovie = false;
  bool isPlayer = true;
  int charaNo = -1;

 private:
  // Either animation may be absent, so callers test the result before they play a clip.
  Ref<Animation> SideAnim() const { return isPlayer ? PlayerAnim : enemyAnim; }
  void ShowBoost(const Shared<Data::CharaCardData>& card);
  void ShowArt(const Data::CharaCardData& card);
  void ShowPassive(int passiveSkillId);

  Ref<Text> skillNameLbl;
  OptionalRef<Text> skillScoreLbl;
  Ref<GameObject> counterObj;
  OptionalRef<Animation> enemyAnim;
  OptionalRef<Animation> PlayerAnim;
  Ref<GameObject> skillInfoObj;
  Ref<Image> skillInfoIconImage;
  Ref<Text> skillInfoText;
  Ref<RawImage> charaImage;
  Ref<RawImage> imageMovie;
  Ref<GameObject> boostBackObj;
  // Indexed by sin number, as is the front list; entry 0 is never switched.
  std::vector<Ref<GameObject>> boostBackSinObjs;
  Ref<GameObject> boostFrontObj;
  std::vector<Ref<GameObject>> boostFrontSinObjs;
  Ref<Text> boostText;
  FIELDS(BattleCutInSkillUI, skillNameLbl, skillScoreLbl, counterObj, enemyAnim, PlayerAnim,
         skillInfoObj, skillInfoIconImage, skillInfoText, charaImage, imageMovie, boostBackObj,
         boostBackSinObjs, boostFrontObj, boostFrontSinObjs, boostText)

  Action<> inAnimAction;
  Action<bool> skillChainVisibleAction;
  bool bPlayStartMovie = false;
};

}  // namespace TAVRO::SceneBattle::UI
