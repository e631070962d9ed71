#pragma once

#include <string>
#include <vector>

#include "core/ui/ui_base.h"
#include "net/records/week_quest.h"

namespace OrbisUtil::Emote {
class EmotePlayer;
}
namespace TAVRO::SceneTouch::UI {
class TouchMessageBoxUI;
}

namespace TAVRO::SceneWeekQuest::Result {

class ResultRewardItem;

/// The end of a reported game: the quest's character stands and says the server's line, the
/// rewards pop in one after another, and two buttons lead on: the same quest again (or the reload
/// when the weekly data has gone stale) and the map.
class ResultRoot : public UIBase {
 public:
  using WeekQuestResult = Network::Response::WeekQuestResult;
  using WeekQuestMap = Network::Response::WeekQuestMap;

  Action<> OnAgain;
  Action<> OnMap;
  Action<> OnShortage;
  Action<> OnMapUpdate;

  void Init(Shared<WeekQuestResult> weekQuestResult, Shared<WeekQuestMap> endWeekQuestData,
            int locationId, int weekQuestId, std::string strToast, bool bAllQuest);
  Step PreloadResources(int charaId);
  Step PlayReward(std::string strToast);
  void PlayMotion(int charaId, int motionType);
  void SetRewards(const Shared<WeekQuestResult>& result);
  void RemoveAll();
  void OnTapAgain();
  void OnBack();

  int Cost() const { return cost; }
  bool NeedsUpdate() const { return bNeedUpdate; }
  const std::vector<Ref<ResultRewardItem>>& RewardItems() const { return rewardItems; }

 protected:
  void Awake() override;

 private:
  static constexpr std::string_view kBackground = "icon_bg_home_39";
  static constexpr int kRenderTextureSide = 2048;

  void LeaveBy(const Action<>& next);

  Ref<GameObject> puppetPrefab;
  Ref<Transform> charaPosition;
  OptionalRef<RawImage> imageBg;
  OptionalRef<SceneTouch::UI::TouchMessageBoxUI> messageBox;
  OptionalRef<Button> buttonAgain;
  OptionalRef<Text> textAgain;
  OptionalRef<Button> buttonMap;
  OptionalRef<Text> textMap;
  OptionalRef<Text> textCost;
  Ref<ResultRewardItem> rewardPrefab;
  FIELDS(ResultRoot, puppetPrefab, charaPosition, imageBg, messageBox, buttonAgain, textAgain,
         buttonMap, textMap, textCost, rewardPrefab)

  Ref<OrbisUtil::Emote::EmotePlayer> puppet;
  std::vector<Ref<ResultRewardItem>> rewardItems;
  int cost = 1;
  bool bNeedUpdate = false;
  Coroutine playReward;
};

}  // namespace TAVRO::SceneWeekQuest::Result
