// The result screen of one play: rank, score counted into the rank gauge, judgement counts,
// combo, stage and difficulty, a card's picture and voice; and a reward phase of items and
// experience gauges.
#pragma once

#include <map>
#include <vector>

#include "core/prelude.h"
#include "net/api/quest.h"
#include "net/master/master_battle.h"
#include "net/master/master_quest.h"
#include "net/records/account.h"
#include "net/records/team.h"
#include "rhythm_game/effects/running_character_type.h"
#include "rhythm_game/music_score_util.h"
#include "rhythm_game/notes/notes_types.h"

namespace engine {
class CanvasGroup;
class RawImage;
class Slider;
class Text;
class Image;
}  // namespace engine
class ButtonExtention;
namespace TAVRO::Data {
class CharaCardData;
}  // namespace TAVRO::Data

namespace TAVRO::RhythmGame {
class MusicScoreSO;
}  // namespace TAVRO::RhythmGame

namespace TAVRO::RhythmGame::UI {

class ResultUIAnimationController;
class ResultCardIconUI;
class ResultRewardItemUI;

class ResultUI : public Component {
 public:
  NESTED_ENUM(State, Wait = 0, Score, Reward)

  /// What a play hands to the screen.
  struct InitilaizeResultParam {
    int score = 0;
    /// The best before this play; 0 when there was none.
    int highScore = 0;
    int comboCount = 0;
    bool isFullCombo = false;
    std::map<TimingType, int> timingCounts;
    Shared<MusicScoreSO> musicScoreSO;
    Shared<Network::Api::QuestEndBattle::ResponseData> endBattleData;
    Shared<Network::Response::Team::List> prevTeamData;
    Shared<Network::Response::User::List> prevUserData;
    /// The slot of the subscriber's runner.
    RunningCharacterType vipTargetCharacter = RunningCharacterType::None;
    Shared<Network::Response::MasterQuest::List::Chapter::Mode::Part> part;
    Shared<Network::Response::MasterMusicScore::List> musicScore;
    Shared<Network::Response::MasterMusic::List> music;
    Action<> onEndResults;
    std::vector<Shared<Data::CharaCardData>> charaCards;
    /// The life ran out before the song's end: the play failed, and ranks lowest whatever its
    /// score had come to, so that its failed screen shows no passing rank.
    bool isGameOver = false;
    /// Whether this play's score may stand as its chart's best. A game over stores no best and so
    /// shows no new record.
    bool mayRecordBest = true;

    MusicScoreUtil::ResultRank GetRank() const;
    bool IsClearedGame() const { return GetRank() > MusicScoreUtil::ResultRank::RankD; }
    /// The player experience of the quest's reply; 0 without one.
    int AcquiredRP() const;
    /// From the practice chart list; empty and Normal for another chart.
    std::string StageName() const;
    MusicScoreUtil::DifficultyType Difficulty() const;
    std::string MusicName() const;
  };

  static constexpr const char* DifficultyNormalColor = "#00ccad";
  static constexpr const char* DifficultyHardColor = "#ffa800";
  static constexpr const char* DIfficultyVeryHard = "#ff0084";
  static constexpr const char* ScoreTextColorForSuccessed = "#fe21ed";
  static constexpr const char* ScoreTextColorForFailed = "#4d76ff";
  static constexpr const char* HighScoreTextColor = "#ffffff";
  static constexpr const char* TimingCountTextColor = "#5b569a";
  static constexpr int ScoreCountDigitMax = 9;
  static constexpr int TimingCountDigitMax = 5;
  static constexpr int kEndCue = 18;

  void Initialize(InitilaizeResultParam param);
  void Enter() { SwicthState(State::Score); }
  void SwicthState(State state);
  State state() const { return state_; }
  const InitilaizeResultParam& param() const { return resultParam; }
  const std::vector<State>& endedStates() const { return endedStates_; }
  int targetCharaID() const { return targetCharaID_; }
  int playerLv() const { return playerLv_; }

  /// As the charts' number text, but a 0 with its first zero pads with one zero fewer than it
  /// has digits, none for a single digit: the coloured 0 alone.
  static std::string CreateNumberText(int number, int maxDigit, const std::string& colorStr,
                                      bool enableFirstZero);
  /// Card characters 1 and 3 speak with each other's voice and picture.
  static int TargetCharaId(int charaId);

  void InitializeRankGauge();
  void SetScoreImmediate();
  void SetTimingCountsImmediate();
  void SetTimingCount(TimingType type, float rate);
  void SetPlayerExpImmediate();
  void SetPlayerExp(int lv, float exp);
  void CreateRewardItemUI(int itemId, bool rankS, bool fullCombo);
  bool IsEnded(State state) const;

  Step ScoreGaugeAsync();
  Step TimingCountAsync();
  Step ShowRewardItemsAsync();
  Step PlayerExpAsync();
  Step RewardAndExpPerformanceAynsc();
  Step PlayResultVoiceAsync();

 protected:
  void Update() override;

 private:
  void OnEnd();
  void OnPerformanceRequest(int eventType);
  void OnSkip();
  void EndPerformance();
  void SetButtonsUsable(bool usable);
  void SetScoreText(int shown);
  void SetRankSliders(float value);
  bool IsPlayingRewardItems() const;
  void Run(Step step);

  Ref<ButtonExtention> buttonSkip;
  Ref<ButtonExtention> buttonNext;
  Ref<ButtonExtention> buttonOk;
  OptionalRef<Text> textButtonNext;
  OptionalRef<Text> textButtonOk;
  Ref<ResultUIAnimationController> animationController;
  OptionalRef<GameObject> rootEffectResultRankS;
  OptionalRef<GameObject> rootEffectResultRankAtoC;
  OptionalRef<RawImage> imageCutin;
  OptionalRef<Transform> rootRankUIBlur;
  Ref<Transform> rootRankUI;
  Array<Ref<GameObject>> rankEmblemTemplates;
  Array<Ref<Slider>> rankSliders;
  OptionalRef<GameObject> animationRankS;
  Ref<Text> textHighScore;
  Ref<Text> textResultScore;
  Ref<GameObject> rootNewRecord;
  Ref<Text> textTotalCountPerfect;
  Ref<Text> textTotalCountGreat;
  Ref<Text> textTotalCountGood;
  Ref<Text> textTotalCountMiss;
  Ref<Text> textComboCount;
  Ref<GameObject> rootComboFinishMark;
  OptionalRef<RawImage> imageCDJacket;
  Ref<Text> textStage;
  Ref<Text> textMusicTitle;
  OptionalRef<Image> imageDifficulty;
  Ref<Text> textDifficulty;
  OptionalRef<Image> imageIcon;
  Ref<CanvasGroup> canvasGroupButtons;
  OptionalRef<ResultRewardItemUI> rewardItemTemplate;
  OptionalRef<Transform> rootRewardItem;
  Array<Ref<ResultCardIconUI>> charaCards;
  Array<Ref<ResultCardIconUI>> memoryCards;
  OptionalRef<Text> textPlayerName;
  OptionalRef<Slider> sliderPlayerExp;
  OptionalRef<Text> textPlayerLv;
  OptionalRef<Text> textPlayerExp;
  OptionalRef<GameObject> animationPlayerLvUp;
  /// The player's experience: hidden until the reward phase.
  OptionalRef<GameObject> rootPlayerExp;
  FIELDS(ResultUI, buttonSkip, buttonNext, buttonOk, textButtonNext, textButtonOk,
         animationController, rootEffectResultRankS, rootEffectResultRankAtoC, imageCutin,
         rootRankUIBlur, rootRankUI, rankEmblemTemplates, rankSliders, animationRankS,
         textHighScore, textResultScore, rootNewRecord, textTotalCountPerfect, textTotalCountGreat,
         textTotalCountGood, textTotalCountMiss, textComboCount, rootComboFinishMark, imageCDJacket,
         textStage, textMusicTitle, imageDifficulty, textDifficulty, imageIcon, canvasGroupButtons,
         rewardItemTemplate, rootRewardItem, charaCards, memoryCards, textPlayerName,
         sliderPlayerExp, textPlayerLv, textPlayerExp, animationPlayerLvUp, rootPlayerExp)

  InitilaizeResultParam resultParam;
  std::vector<Coroutine> runningSteps;
  State state_ = State::Wait;
  std::vector<Ref<ResultRewardItemUI>> rewardItems;
  std::vector<State> endedStates_;
  int playerLv_ = 0;
  bool isEndedScoreGauge = false;
  bool isEndedTimingCount = false;
  bool isEndedPlayerExp = false;
  bool isEndRewardItemPerformance = false;
  int targetCharaID_ = 0;
  /// Kept for the screen's callers; nothing reads it.
  bool selectTargetMainChara = false;
};

}  // namespace TAVRO::RhythmGame::UI
