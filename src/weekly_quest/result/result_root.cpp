/*
 * Shows the outcome of a finished weekly quest and leads the player onward. PreloadResources
 * places the background and the character ahead of Init; Init then rebuilds the reward cells,
 * works out the replay cost and whether the data is stale, and starts the reward reveal, the
 * spoken line and the motion. The buttons leave through LeaveBy, which drops the back action
 * registered by Init before it calls the owner's callback. A shortage of points is the exception:
 * the screen stays and keeps its back action.
 */
#include "weekly_quest/result/result_root.h"

#include "content/bundles/manager.h"
#include "content/bundles/utility.h"
#include "content/emote/emote_loader.h"
#include "content/emote/emote_player.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "content/sound/sound_manager.h"
#include "content/tables/motion_path_manager.h"
#include "core/input/back_button_manager.h"
#include "core/time/game_timer.h"
#include "data/characters/character_manager.h"
#include "data/quests/week_quest_map_data_manager.h"
#include "net/api/week_quest.h"
#include "net/response_cache.h"
#include "touch/message_box/touch_message_box_ui.h"
#include "ui_common/loading/toast_common.h"
#include "weekly_quest/result/result_reward_item.h"

namespace TAVRO::SceneWeekQuest::Result {
namespace {

using App::GameTimer;
using Data::WeekQuestMapDataManager;
using Localize::LocalizeManager;
using OrbisUtil::Emote::EmotePlayerBase;
using Util::Sound::SeId;
using Util::Sound::SePlayer;

constexpr float kBgmFadeSeconds = 0.5f;
constexpr float kRewardInterval = 0.1f;
constexpr int kNoBoost = 100;
constexpr int kMessageLines = 3;

}  // namespace

COMPONENT(::TAVRO::SceneWeekQuest::Result::ResultRoot)

void ResultRoot::Awake() {
  UIBase::Awake();
  // The prefab sits in the layout as a hidden template; SetRewards clones it under the same parent
  // and activates the clones.
  SetActive(rewardPrefab, false);
}

void ResultRoot::Init(Shared<WeekQuestResult> result, Shared<WeekQuestMap> endMap, int locationId,
                      int weekQuestId, std::string strToast, bool bAllQuest) {
  BackButtonManager::SetBackAction({this, &ResultRoot::OnBack});
  ::Sound::Manager::PlayBGM("weekly_quest_bgm003", ::Sound::BgmFadeType::CrossFade, kBgmFadeSeconds,
                            true);
  // Init runs again after a replay, so the cells of the previous result go first; otherwise the
  // new ones would be added behind them.
  RemoveAll();
  SetRewards(result);
  const auto quest = endMap ? endMap->GetWeekQuest(locationId, weekQuestId) : nullptr;
  cost = quest ? quest->cost_week_ap : 1;
  // A null endMap also makes quest null, so the second test short-circuits before the third
  // dereferences endMap. The last test catches a game begun inside the all-quest window that has
  // closed since.
  bNeedUpdate = (result && result->is_daily_update != 0) || !quest ||
                (bAllQuest && !endMap->IsOpenAllQuest(GameTimer::Now()));
  SetActive(buttonAgain, true);
  SetText(textAgain, LocalizeManager::Get("WEEKQUEST_RESULT_BUTTON_AGAIN"));
  SetButtonListener(buttonAgain, {this, &ResultRoot::OnTapAgain});
  SetText(textCost, std::to_string(cost));
  SetText(textMap, LocalizeManager::Get("WEEKQUEST_RESULT_BUTTON_MAP"));
  SetButtonListener(buttonMap, {this, [this] { LeaveBy(OnMap); }}, true);

  const int charaId = result ? result->character_id : 0;
  if (messageBox) {
    messageBox->AutoMessageReset = false;
    messageBox->Initialize();
    messageBox->ResetDrawMessages();
    messageBox->IsPlayMessageSound = false;
    messageBox->MessageLineCount = kMessageLines;
    const auto character = Data::CharacterManager::GetById(charaId);
    const auto master = character ? character->MasterCharacter() : nullptr;
    messageBox->DrawName(master ? master->title : "");
    messageBox->DrawMessage(result ? result->text : "");
  }
  // Ends a reveal still running from an earlier Init, which would go on playing reward sounds and
  // show its toast over this one.
  std::exchange(playReward, nullptr).Stop();
  playReward = StartCoroutine(PlayReward(std::move(strToast)));
  if (messageBox) StartCoroutine(messageBox->DrawMessageProc(true, {}, true, false));
  if (result) PlayMotion(result->character_id, result->motion_type);
}

void ResultRoot::SetRewards(const Shared<WeekQuestResult>& result) {
  if (!result || result->reward.IsNull() || !rewardPrefab) return;
  // The rate is measured against 100: 100 itself counts as unboosted, 150 as boosted. The flag
  // applies to the whole result, so the cells share it.
  const bool boosted = result->boost_rate > kNoBoost;
  for (const auto& reward : result->reward) {
    const auto item =
        Instantiate<ResultRewardItem>(rewardPrefab, rewardPrefab->transform()->parent());
    if (!item) continue;
    SetActive(item, true);
    item->Init(reward, boosted);
    rewardItems.push_back(item);
  }
}

void ResultRoot::RemoveAll() {
  for (const Ref<ResultRewardItem>& item : rewardItems)
    if (item) Destroy(item->gameObject());
  rewardItems.clear();
}

Step ResultRoot::PlayReward(std::string strToast) {
  // Works on a copy because RemoveAll may clear rewardItems during a wait; cells destroyed
  // meanwhile are skipped by the null test.
  const std::vector<Ref<ResultRewardItem>> items = rewardItems;
  for (const Ref<ResultRewardItem>& item : items) {
    if (item) item->PlayAnim();
    SePlayer::PlaySE(SeId::BattleResultReward);
    co_await Seconds(kRewardInterval);
  }
  if (!strToast.empty()) Common::ToastCommonManager::SetToastCommon(strToast);
}

void ResultRoot::PlayMotion(int charaId, int motionType) {
  if (!puppet) return;
  const auto paths = Voice::MotionPathManager::GetMotionPathFromServerType(motionType, charaId);
  if (!paths) return;
  using Timeline = EmotePlayerBase::TimelineType;
  const std::pair<Timeline, const std::string*> order[] = {
      {Timeline::FACIAL, &paths->fecialPath},
      {Timeline::ACTION, &paths->actionPath},
      {Timeline::POSTURE, &paths->posturePath},
      {Timeline::CHANGED_ARM, &paths->armPattern}};
  for (const auto& [type, path] : order)
    if (!path->empty()) EmotePlayerBase::PlayTimeLineByOrderType(puppet, type, *path);
}

Step ResultRoot::PreloadResources(int charaId) {
  const Ref<ResultRoot> self = this;
  // The background is loaded once; later calls find the texture and go straight to the puppet,
  // which is rebuilt for the new character.
  if (imageBg && !imageBg->texture) {
    const std::string asset(kBackground);
    const auto operation = AssetBundles::Manager::LoadAsset<Texture>(
        AssetBundle::Utility::GetCollectionBgAssetBundleName(asset), asset);
    co_await operation;
    if (operation && operation->Error() == AssetBundles::AssetBundleError::None)
      SetTexture(imageBg, operation->GetAsset<Texture>());
  }
  if (puppet) Destroy(puppet->gameObject());
  puppet = nullptr;
  const Ref<GameObject> copy = Instantiate(puppetPrefab, charaPosition);
  if (!copy) co_return;
  copy->SetActive(true);
  puppet = copy->GetComponentInChildren<OrbisUtil::Emote::EmotePlayer>(true);
  if (!puppet) co_return;
  co_await Emote::Loader::LoadCharacter(puppet, charaId, 1, true, true, "");
  // Loading takes time and the puppet may be gone or replaced after it, so it is tested again
  // before the render settings.
  if (puppet && puppet->initialized()) {
    puppet->alignment = OrbisUtil::Emote::EmotePlayer::TransformAlignment::BOTTOM;
    EmotePlayerBase::SetDrawRenderTexture(puppet, true);
    puppet->SetTextureOnlyWhileFaded(true);
    EmotePlayerBase::SetRenderTextureSize(puppet, kRenderTextureSide, kRenderTextureSide);
  }
}

void ResultRoot::LeaveBy(const Action<>& next) {
  BackButtonManager::DelItemBackAction({this, &ResultRoot::OnBack});
  if (next) next();
}

// Replays only while the weekly data is current and the points cover the cost: with cost 1,
// week_ap 0 calls OnShortage and week_ap 1 calls OnAgain. Stale data takes the reload path
// whatever the points.
void ResultRoot::OnTapAgain() {
  if (!bNeedUpdate && GameTimer::Now() < WeekQuestMapDataManager::NextUpdateTime()) {
    const auto map = WeekQuestMapDataManager::Data();
    if (!map || map->week_ap < cost) {
      OnShortage();
      return;
    }
    LeaveBy(OnAgain);
    return;
  }
  LeaveBy(OnMapUpdate);
  const auto end = Network::ResponseCache::Get<Network::Api::WeekQuestEnd>();
  // Clears the flag in the cached response, so the scene does not read the same daily update as
  // news a second time.
  if (end && end->week_quest_result) end->week_quest_result->is_daily_update = 0;
}

void ResultRoot::OnBack() {
  if (OnMap) OnMap();
}

}  // namespace TAVRO::SceneWeekQuest::Result
