// The play's presentation above the field: banners, the combo counter and the pictures of the
// characters and cards.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "data/cards/card_data.h"
#include "rhythm_game/effects/running_character_type.h"
#include "rhythm_game/main/main.h"

namespace engine {
class Texture;
}  // namespace engine

namespace TAVRO::RhythmGame {

namespace UI {
class BarrageCountTextUI;
class BarrageGaugeUI;
class CharaChangeCutInUI;
class ComboCounterUI;
class MemorySkillUI;
class SkillCutInTextUI;
class SkillCutInUI;
class DirTextUI;
class FeverGaugeUI;
class SkillGaugeUI;
class TextEffectUI;
class TimingEffectUI;
}  // namespace UI

class EffectUIManager : public Component {
 public:
  using RunningCharacterType = RhythmGame::RunningCharacterType;
  NESTED_ENUM(TextEffectType, Damage = 0, Score, HP)

  /// A change of runner: the slot that ran and the slot that runs now.
  struct ChangeCharacterAnimationParam {
    RunningCharacterType before = RunningCharacterType::None;
    RunningCharacterType after = RunningCharacterType::None;
  };
  /// A character card's skill waiting for its cut-in.
  struct SkillCutInParameter {
    int charaId = 0;
    Shared<Data::CharaCardData> charaCard;
    bool isVip = false;
  };

  /// The combo from which the counter shows its second level.
  static constexpr int BorderComboLv2 = 30;
  /// Marks and numbers made in advance, of each kind.
  static constexpr int InitCraetedEffectCount = 5;

  static bool IsInstance() { return static_cast<bool>(instance()); }
  static Ref<EffectUIManager> Instance() { return instance(); }

  void Initialize();
  void PlayStartGameAnimation(Action<> onEnd);
  void PlayFinishGameAnimation(Main::GameEndStatus status, Action<> onEnd);
  void DisableFinishGameTexts();
  /// Shown from a combo of 2; 0 and 1 fade it out.
  void SetComboCounter(int count);
  /// Makes, hidden, as many marks of each judgement as the chart can show at once: a mark shows
  /// for its clip's length, and the judgement of each note is not known ahead. Pools only grow.
  void PrepareTimingEffects(const NotesManager& notes);
  void CreateTimingEffect(TimingType timing, NotesLaneType lane, bool isFinish, bool isMultiTap);
  void CreateTextEffect(TextEffectType type, NotesLaneType lane, int value);
  void InitBarrageUI(int max);
  void SetBarrageCount(int count);
  void PauseBarrageUI();
  void EndBarrageUI();
  /// The share of the fever gauge filled.
  void SetFeverGauge(float value);
  void PlayFeverGaugeAnimation();
  void StopFeverGaugeAnimation();
  void UpdateGamePauseStatus(bool isPaused);
  RunningCharacterType CurrentRunningCharacter() const { return currentRunningCharacter; }
  void SetCurrentRunningCharacter(RunningCharacterType type);
  /// The three slots' characters (0 for an empty one) and the subscriber's slot.
  void SetCharacters(int charaLeft, int charaCenter, int charaRight,
                     RunningCharacterType vipCharaTarget);
  void UpdateSkillGauge(int charaId, float value);
  void SetActiveSkillIcon(int charaId, bool active);
  void SetActiveSkillEffect(int charaId, bool active);
  /// Queues the cut-in of a character card's skill.
  void AddSkillCutInParameter(int charaId, Shared<Data::CharaCardData> charaCard);
  /// Queues the banner of a memory card's skill.
  void AddMemorySkillParameter(Shared<Data::MemoryCardData> memory);
  /// The queues, the head entry being the one on screen.
  const std::vector<SkillCutInParameter>& SkillCutInQueue() const { return playSkillCutInDataList; }
  const std::vector<Shared<Data::MemoryCardData>>& MemorySkillQueue() const {
    return playMemorySkillAnimationDataList;
  }
  const std::vector<ChangeCharacterAnimationParam>& CharaChangeQueue() const {
    return playCharaChangeAnimationParams;
  }
  /// The memory banners on screen, oldest first.
  const std::vector<Ref<UI::MemorySkillUI>>& MemorySkillObjects() const {
    return memorySkillObjects;
  }
  /// The pooled marks of a judgement, for tests.
  const std::vector<Ref<UI::TimingEffectUI>>& TimingEffects(TimingType timing) {
    return dicTimingEffects[timing];
  }
  /// The pooled floating numbers of a kind, for tests.
  const std::vector<Ref<UI::TextEffectUI>>& TextEffects(TextEffectType type) {
    return dicTextEffects[type];
  }

  /// "Cutin_<n>_0", else "Cutin_<n>_1", for the card code read as a number (0 when it is not one).
  Ref<Texture> GetTestSkillCutInTexture(const std::string& code, bool isVip) const;
  /// By character number; the subscriber's own picture for `isVip`.
  Ref<Texture> GetTestCharaCutInTexture(int charaId, bool isVip) const;
  Ref<Texture> GetPlayerRideMotionTexture(int charaId, bool isVip) const;
  /// "Card_S_<n>_0" for the card code read as a number.
  Ref<Texture> GetTestMemoryCardSkillCutInTexture(const std::string& code) const;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static Ref<EffectUIManager>& instance();
  /// A card code read as a number; 0 when it is not one.
  static int CodeNumber(const std::string& code);
  std::array<Ref<UI::SkillGaugeUI>, 3> SkillGauges() const {
    return {skillGaugeCharacterLeft, skillGaugeCharacterCenter, skillGaugeCharacterRight};
  }
  /// The gauge of that character, searched left to right; none when no gauge has it.
  Ref<UI::SkillGaugeUI> GaugeOf(int charaId) const;
  Ref<Texture> CharaPicture(const Array<Ref<Texture>>& table, int charaId) const;
  Ref<Transform> LaneAnchor(NotesLaneType lane, bool numbers) const;
  /// The three endless procedures that play the queued cut-ins, each at its own pace.
  Step PlaySkillCutInLoop();
  Step PlayMemorySkillLoop();
  Step PlayCharaChangeLoop();
  Step PlaySingleCharaChange(ChangeCharacterAnimationParam change);
  Step PlayAllCharaChange();
  /// A cut-in of a runner slot, initialised with that slot's character and picture.
  Ref<UI::CharaChangeCutInUI> CreateCharaChangeCutIn(const Ref<Transform>& root,
                                                     RunningCharacterType slot, bool isEntering);
  /// The first free one of the pool, under the lane's anchor, or a new one from the template
  /// added to the pool.
  template <class T>
  Ref<T> Take(std::vector<Ref<T>>& pool, const Ref<T>& original, const Ref<Transform>& anchor,
              bool (*isFree)(const Ref<T>&));

  Ref<UI::DirTextUI> dirTextStart;
  Ref<UI::DirTextUI> dirTextFinish;
  Ref<UI::DirTextUI> dirTextComboFinish;
  Ref<UI::DirTextUI> dirTextPerfectFinish;
  Ref<UI::ComboCounterUI> comboCounter;
  Ref<Transform> rootTimingEffectTop;
  Ref<Transform> rootTimingEffectMiddle;
  Ref<Transform> rootTimingEffectBottom;
  Ref<Transform> rootNumberEffectTop;
  Ref<Transform> rootNumberEffectMiddle;
  Ref<Transform> rootNumberEffectBottom;
  /// Perfect, Great, Nice and Miss.
  Array<Ref<UI::TimingEffectUI>> timingEffectTemplates;
  /// Damage, score and life.
  Array<Ref<UI::TextEffectUI>> textEffectTemplates;
  Ref<UI::BarrageGaugeUI> barrageGauge;
  Ref<UI::BarrageCountTextUI> barrageCountText;
  Ref<UI::FeverGaugeUI> feverGauge;
  Ref<UI::SkillGaugeUI> skillGaugeCharacterLeft;
  Ref<UI::SkillGaugeUI> skillGaugeCharacterCenter;
  Ref<UI::SkillGaugeUI> skillGaugeCharacterRight;
  /// By character number less one.
  Array<Ref<Texture>> testCharaIconTextures;
  Array<Ref<Texture>> testCharaIconGaugeTextures;
  OptionalRef<Texture> testVipCharaIconTexture;
  OptionalRef<Texture> testVipCharaIconGaugeTexture;
  /// The folder of the skill cut-in pictures.
  std::string testSkillCutInTextures = "RhythmGame/Cutin";
  std::string testVipCharaSkillCutInTexture;
  Array<Ref<Texture>> testCharaCutInTextures;
  Array<Ref<Texture>> testCharaRideMotionTextures;
  OptionalRef<Texture> testVipCharaCutInTexture;
  OptionalRef<Texture> testVipCharaRideMotionTexture;
  /// The folder of the memory card pictures.
  std::string testMemoryCardSkillCutInTextures = "RhythmGame/Cards";
  Ref<Transform> rootSkillCutIn;
  Ref<Transform> rootSkillCutInText;
  Ref<Transform> rootMemorySkill;
  Ref<Transform> rootCharaChange1;
  Ref<Transform> rootCharaChange2;
  Ref<Transform> rootCharaChange3;
  Ref<UI::SkillCutInUI> skillCutInTemplate;
  Ref<UI::SkillCutInTextUI> skillCutInTextTemplate;
  Ref<UI::MemorySkillUI> memorySkillTemplate;
  Ref<UI::CharaChangeCutInUI> charaChangeCutInTemplate;
  FIELDS(EffectUIManager, dirTextStart, dirTextFinish, dirTextComboFinish, dirTextPerfectFinish,
         comboCounter, rootTimingEffectTop, rootTimingEffectMiddle, rootTimingEffectBottom,
         rootNumberEffectTop, rootNumberEffectMiddle, rootNumberEffectBottom, timingEffectTemplates,
         textEffectTemplates, barrageGauge, barrageCountText, feverGauge, skillGaugeCharacterLeft,
         skillGaugeCharacterCenter, skillGaugeCharacterRight, testCharaIconTextures,
         testCharaIconGaugeTextures, testVipCharaIconTexture, testVipCharaIconGaugeTexture,
         testSkillCutInTextures, testVipCharaSkillCutInTexture, testCharaCutInTextures,
         testCharaRideMotionTextures, testVipCharaCutInTexture, testVipCharaRideMotionTexture,
         testMemoryCardSkillCutInTextures, rootSkillCutIn, rootSkillCutInText, rootMemorySkill,
         rootCharaChange1, rootCharaChange2, rootCharaChange3, skillCutInTemplate,
         skillCutInTextTemplate, memorySkillTemplate, charaChangeCutInTemplate)

  /// The first mark shown in a frame of one template, lane and look.
  struct FirstMark {
    int templateIndex = 0;
    NotesLaneType lane = NotesLaneType::Top;
    bool isFinish = false;
    bool isMultiTap = false;
    int64_t frame = -1;
    Ref<UI::TimingEffectUI> mark;
  };
  std::vector<FirstMark> firstMarks;
  /// Per lane, the mark whose sparks flew last. A lane throws one burst at a time: a dense chart
  /// judges a dozen notes a frame, and a burst for each cost the frame a seventh of its time.
  std::map<NotesLaneType, Ref<UI::TimingEffectUI>> sparkingMarks;
  std::map<TimingType, std::vector<Ref<UI::TimingEffectUI>>> dicTimingEffects;
  std::map<TextEffectType, std::vector<Ref<UI::TextEffectUI>>> dicTextEffects;
  bool isInitialized = false;
  RunningCharacterType currentRunningCharacter = RunningCharacterType::None;
  RunningCharacterType vipCharacterTarget = RunningCharacterType::None;
  std::vector<SkillCutInParameter> playSkillCutInDataList;
  std::vector<Shared<Data::MemoryCardData>> playMemorySkillAnimationDataList;
  std::vector<Ref<UI::MemorySkillUI>> memorySkillObjects;
  std::vector<ChangeCharacterAnimationParam> playCharaChangeAnimationParams;
};

}  // namespace TAVRO::RhythmGame
