/*
 * Fills the rank display from the current user and the rank table, and opens and closes the detail
 * panel. UpdateView takes a fresh RankProgress on each call and derives both gauges and the
 * figures from it. Awake sets the fixed labels and hides the panel, but leaves the figures to
 * UpdateView. The two button handlers start the coroutines that play the panel's clips.
 */
#include "home/ui/player_level_ui.h"

#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "data/service/user_manager.h"
#include "data/store_support.h"

namespace TAVRO::SceneHome::UI {
namespace {

using Localize::LocalizeManager;
using Util::Sound::SeId;
using Util::Sound::SePlayer;

constexpr std::string_view kClipIn = "Wid_Rank_In";
constexpr std::string_view kClipOut = "Wid_Rank_Out";

/// Where the player stands: the rank, the experience gathered in it and what it needs in all.
/// Read from the player's record: fixed values would show every player as rank 1, with no
/// experience gathered.
struct RankProgress {
  int rank = 1;
  int exp = 0;
  int need = 0;
};

RankProgress CurrentProgress() {
  RankProgress progress;
  const auto user = Data::UserManager::GetCurrentUser();
  if (!user) return progress;
  progress.rank = std::max(user->level, 1);
  const auto& ranks = Data::CurrentMaster().master_player_lv;
  ranks.TryGetRankDifferenceRp(progress.rank, user->rp, progress.exp);
  // The row is found by its level, not by its place in the list. Without a row the need is 0,
  // which UpdateView treats like the last rank.
  const auto step = ranks.list.Find([&](auto& row) { return row && row->lv == progress.rank; });
  // The last rank needs nothing more; its gauge stays full.
  progress.need = step ? std::max(step->need_exp, 0) : 0;
  return progress;
}

}  // namespace

COMPONENT(PlayerLevelUI)

void PlayerLevelUI::Awake() {
  UIBase::Awake();
  infoRoot->SetActive(false);
  SetText(rankText, LocalizeManager::Get("HOME_PLAYER_INFO_LEVEL"));
  SetText(nextRankText, LocalizeManager::Get("HOME_PLAYER_INFO_NEXT_LEVEL"));
  SetText(playerLevelText, LocalizeManager::Get("HOME_PLAYER_INFO_PLAYER_LEVEL"));
  SetButtonListener(button, {this, [this] {
                               SePlayer::PlaySE(SeId::DecideSmall);
                               StartCoroutine(OpenLevelInfoMenu());
                             }});
  SetButtonListener(closeButton, {this, [this] {
                                    SePlayer::PlaySE(SeId::Cancel);
                                    StartCoroutine(CloseLevelInfoMenu());
                                  }});
}

void PlayerLevelUI::UpdateView() {
  const RankProgress progress = CurrentProgress();
  // Capped at the need, so the gauge cannot pass its end and the remainder below cannot go
  // negative. With 150 gathered of 200, fill is 0.75, the text gets 75 and 50 remain.
  const int exp = progress.need > 0 ? std::min(progress.exp, progress.need) : 0;
  // A need of 0 would divide by zero, so it gives a full gauge instead.
  const float fill = progress.need > 0 ? static_cast<float>(exp) / progress.need : 1.0f;
  for (const Ref<Slider>& gauge : {rankGauge, infoRankGauge}) {
    gauge->minValue = 0;
    gauge->maxValue = 1;
    SetSliderValue(gauge, fill);
  }
  SetText(rankGaugeText,
          Format(LocalizeManager::Get("HOME_PLAYER_INFO_EXP_GAUGE"), static_cast<int>(fill * 100)));
  SetText(infoRankExp, Format(LocalizeManager::Get("HOME_PLAYER_INFO_EXP_INFO"),
                              Format("{0:#,0}", exp), Format("{0:#,0}", progress.need)));
  SetText(rankNumText, Format("{0:#,0}", progress.rank));
  SetText(infoNextRankExp, Format("{0:#,0}", progress.need - exp));
  const auto user = Data::UserManager::GetCurrentUser();
  SetActive(iconVip, user && user->is_vip != 0);
}

Step PlayerLevelUI::OpenLevelInfoMenu() {
  // A tap during either clip is dropped, not queued, so opening and closing cannot overlap.
  if (!infoRoot || !animation || animation->isPlaying()) co_return;
  infoRoot->SetActive(true);
  animation->Play(kClipIn);
}

Step PlayerLevelUI::CloseLevelInfoMenu() {
  if (!infoRoot || !infoRoot->activeSelf() || !animation || animation->isPlaying()) co_return;
  // If the clip does not start, the wait is skipped and the panel is hidden at once.
  if (animation->Play(kClipOut))
    co_await While([this] { return animation && animation->IsPlaying(kClipOut); });
  infoRoot->SetActive(false);
}

}  // namespace TAVRO::SceneHome::UI
