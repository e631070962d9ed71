// The play's presentation above the field: banners, the combo counter and the pictures of the
// characters and cards.
#pragma once

#include <string>

#include "core/prelude.h"
#include "rhythm_game/main/main.h"

namespace engine {
class Texture;
}  // namespace engine

namespace TAVRO::RhythmGame {

namespace UI {
class ComboCounterUI;
class DirTextUI;
}  // namespace UI

class EffectUIManager : public Component {
 public:
  NESTED_ENUM(RunningCharacterType, None = 0, Left, Center, Right, All)

  /// The combo from which the counter shows its second level.
  static constexpr int BorderComboLv2 = 30;

  static bool IsInstance() { return static_cast<bool>(instance()); }
  static Ref<EffectUIManager> Instance() { return instance(); }

  void Initialize();
  void PlayStartGameAnimation(Action<> onEnd);
  void PlayFinishGameAnimation(Main::GameEndStatus status, Action<> onEnd);
  void DisableFinishGameTexts();
  /// Shown from a combo of 2; 0 and 1 fade it out.
  void SetComboCounter(int count);

  /// "Cutin_<n>_0", else "Cutin_<n>_1", for the card code read as a number (0 when it is not one).
  Ref<Texture> GetTestSkillCutInTexture(const std::string& code, bool isVip) const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static Ref<EffectUIManager>& instance();

  OptionalRef<UI::DirTextUI> dirTextStart;
  Ref<UI::DirTextUI> dirTextFinish;
  Ref<UI::DirTextUI> dirTextComboFinish;
  Ref<UI::DirTextUI> dirTextPerfectFinish;
  Ref<UI::ComboCounterUI> comboCounter;
  /// The folder of the skill cut-in pictures.
  std::string testSkillCutInTextures = "RhythmGame/Cutin";
  std::string testVipCharaSkillCutInTexture;
  FIELDS(EffectUIManager, dirTextStart, dirTextFinish, dirTextComboFinish, dirTextPerfectFinish,
         comboCounter, testSkillCutInTextures, testVipCharaSkillCutInTexture)
};

}  // namespace TAVRO::RhythmGame
