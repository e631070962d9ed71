/*
 * Runs one heart from its appearance to its return to the pool. Init starts WaitProc, which counts
 * down the display time, while Get starts GettProc, which pays the score. The tapped flag keeps
 * the two apart: whichever sets it first decides how the heart ends.
 */
#include "dance_battle/display/hearts/battle_heart_ui.h"

#include "dance_battle/score/score_controller.h"
#include "dance_battle/system/battle_system.h"
#include "data/save/save_data.h"
#include "engine/base/format.h"
#include "engine/step/time.h"

namespace TAVRO::SceneBattle {

COMPONENT(BattleHeartUI)

namespace {

bool IsBattleEffect() { return Data::SaveData::Instance().userData.IsBattleEffect(); }

}  // namespace

void BattleHeartUI::Init(float finishTime, int score, Func<float> func,
                         Action<Ref<BattleHeartUI>> endAction) {
  endTime = finishTime;
  score_ = score;
  getTimeFunc = std::move(func);
  endAct = std::move(endAction);
  tapped = false;
  SetText(txt, Format("{0:#,0}", score));
  // A pooled heart may now sit at another point, so the cached corners must be worked out again.
  worldCorners.reset();
  StartCoroutine(WaitProc());
  if (anim) anim->Play("Heart_In");
  SetActive(particle1, IsBattleEffect());
}

const std::array<Vec3, 4>& BattleHeartUI::WorldCorners() {
  if (!worldCorners) worldCorners = rect->GetWorldCorners();
  return *worldCorners;
}

void BattleHeartUI::HandBack() {
  if (endAct) endAct(this);
}

void BattleHeartUI::Get() {
  if (tapped) return;
  tapped = true;
  StartCoroutine(GettProc());
}

Step BattleHeartUI::GettProc() {
  // The score counts at once, before the break animation.
  ScoreController::player()->ScoreVariation(score_);
  if (anim) anim->Play(IsBattleEffect() ? "Heart_Break" : "Heart_Break2");
  co_await While([this] { return Playing(); });
  HandBack();
}

Step BattleHeartUI::WaitProc() {
  while (true) {
    if (tapped) co_return;
    if (BattleSystem::Flags().IsBattleFinish) {
      HandBack();
      co_return;
    }
    // Time must be up and the running animation finished.
    if (endTime <= 0 && !Playing()) break;
    endTime -= Time::deltaTime();
    co_await NextFrame();
  }
  // Makes Get refuse touches while the heart leaves.
  tapped = true;
  if (anim) anim->Play("Heart_Out");
  co_await While([this] { return Playing(); });
  HandBack();
}

}  // namespace TAVRO::SceneBattle
