/*
 * Splits a bonus score over hearts placed at screen points and collects those that are touched.
 * SetHeart accepts an offer and starts HeartCreate, which takes hearts from the pools one by one;
 * the first one placed also starts GetBackHeart, which tests touches each frame until no heart is
 * left. A heart reports back through the callback given to its Init, which takes it off the shared
 * list and returns it to its pool.
 */
#include "dance_battle/display/hearts/battle_heart_root_ui.h"

#include "dance_battle/display/hearts/battle_heart_ui.h"
#include "dance_battle/system/battle_system.h"
#include "engine/input/input.h"
#include "engine/ui/graphics/screen_space.h"

namespace TAVRO::SceneBattle {

COMPONENT(BattleHeartRootUI)

namespace {

constexpr int kDenseLayouts = 14;

/// Shared by every battle; a heart destroyed with its scene reads as gone.
std::vector<Weak<BattleHeartUI>>& heartList() { return Global<std::vector<Weak<BattleHeartUI>>>(); }

// The list holds weak references, so entries whose heart was destroyed have to be swept out before
// it is counted or walked.
void DropGone() {
  std::erase_if(heartList(), [](const Weak<BattleHeartUI>& heart) { return !heart.Lock(); });
}

}  // namespace

int BattleHeartRootUI::heartNum() {
  DropGone();
  return static_cast<int>(heartList().size());
}

const std::vector<Weak<BattleHeartUI>>& BattleHeartRootUI::Hearts() {
  DropGone();
  return heartList();
}

// The order must match kOrdinaryPool, kSpecialPool and kFirstFeverPool, since HeartCreate picks
// pools by index: 0, 1, then 2 to 5 for the fever colours.
void BattleHeartRootUI::Init() {
  poolHeart.clear();
  poolHeart.emplace_back(normalPrefab);
  poolHeart.emplace_back(spPrefab);
  for (int colour = 0; colour < kFeverColours; ++colour)
    poolHeart.emplace_back(feverPrefab.at(colour));
}

void BattleHeartRootUI::OnDestroy() {
  for (Pool& pool : poolHeart) pool.Clear();
  poolHeart.clear();
  UIBase::OnDestroy();
}

// Refuses a score below 1, a pattern outside 1 to 5, an offer while hearts are still shown, or one
// with under two seconds on the clock. True means the hearts were started, not that they are all
// on screen.
bool BattleHeartRootUI::SetHeart(int score, int pattern) {
  if (score < 1 || heartNum() > 0) return false;
  if (getTimeFunc() < kLeastSeconds) return false;
  if (pattern < ToInt(patternType::randOne) || pattern > ToInt(patternType::dense)) return false;
  StartCoroutine(HeartCreate(score, pattern));
  return true;
}

const std::vector<Ref<Transform>>& BattleHeartRootUI::DenseLayout(int index) const {
  const std::array<const std::vector<Ref<Transform>>*, kDenseLayouts> layouts = {
      &type2_1, &type2_2, &type2_3,  &type2_4,  &type2_5,  &type2_6,  &type2_7,
      &type2_8, &type2_9, &type2_10, &type2_11, &type2_12, &type2_13, &type2_14};
  return *layouts.at(index);
}

// The dense pattern takes every filled point of one random layout. The others draw as many
// different points as their number, so randPa must hold at least that many.
std::vector<Ref<Transform>> BattleHeartRootUI::Points(int pattern) const {
  std::vector<Ref<Transform>> points;
  if (pattern == ToInt(patternType::dense)) {
    for (const Ref<Transform>& point : DenseLayout(RandInt(0, kDenseLayouts)))
      if (point) points.push_back(point);
    return points;
  }
  std::vector<Ref<Transform>> free = randPa;
  for (int n = 0; n < pattern; ++n) {
    const int drawn = RandInt(0, static_cast<int>(free.size()));
    points.push_back(free[drawn]);
    // Removing the drawn point keeps two hearts off the same place.
    free.erase(free.begin() + drawn);
  }
  return points;
}

Step BattleHeartRootUI::HeartCreate(int score, int pattern) {
  const bool fever = BattleSystem::Flags().isFever;
  // With spRate 10, the draws 0 to 9 out of 0 to 99 give a special heart; fever never does.
  bool special = !fever && RandInt(0, 100) < spRate;
  const std::vector<Ref<Transform>> points = Points(pattern);
  const int specialAt = special ? RandInt(0, static_cast<int>(points.size())) : -1;
  // The special heart is worth two shares, so it adds one to the divisor. A score of 100 on three
  // points gives 33, 33 and 34; with a special heart first it gives 50, 25 and 25.
  const int share = score / (static_cast<int>(points.size()) + (special ? 1 : 0));
  int left = score;
  int colour = 0;
  bool collecting = false;
  for (int index = 0; index < static_cast<int>(points.size()); ++index) {
    const bool isSpecial = index == specialAt;
    const int pool = isSpecial ? kSpecialPool : fever ? kFirstFeverPool + colour : kOrdinaryPool;
    const Ref<BattleHeartUI> heart = poolHeart.at(pool).Get(points[index]);
    if (!heart) continue;
    // The colours go round over the hearts placed, so a point left empty skips none.
    colour = (colour + 1) % kFeverColours;
    const bool last = index + 1 == static_cast<int>(points.size());
    // The last point takes what is left, so the remainder of the division is not lost.
    const int given = last ? left : isSpecial ? share * 2 : share;
    left -= given;
    // A reused heart may still hang under the point of an earlier offer.
    if (heart->transform()->parent() != points[index]) {
      heart->transform()->SetParent(points[index]);
      heart->transform()->SetLocalPosition({0, 0, 0});
    }
    heart->Init(viewTime, given, getTimeFunc,
                {this, [this, pool](Ref<BattleHeartUI> back) {
                   std::erase_if(heartList(), [&](const Weak<BattleHeartUI>& shown) {
                     return shown.Lock() == back || !shown.Lock();
                   });
                   // OnDestroy empties the pools, so the index is checked again when the heart
                   // comes back.
                   if (pool < static_cast<int>(poolHeart.size())) poolHeart[pool].Return(back);
                 }});
    heartList().push_back(heart);
    // Started only after a heart is on the list; GetBackHeart ends at once when it finds none.
    if (!collecting) {
      collecting = true;
      StartCoroutine(GetBackHeart());
    }
    co_await Seconds(heartNextTime);
  }
}

void BattleHeartRootUI::CollectUnder(Vec2 screenPoint) {
  for (const Weak<BattleHeartUI>& shown : Hearts()) {
    const Ref<BattleHeartUI> heart = shown.Lock();
    if (!heart || heart->isTap()) continue;
    // The battle canvas's own view stands for the main camera: the point on the heart's plane.
    const Vec3 point = ScreenToWorldPoint(*heart->getRect(), screenPoint);
    // Corners 0 and 2 are opposite ones and serve as the lower and upper bounds; a point exactly
    // on the edge misses.
    const auto& corners = heart->WorldCorners();
    if (point.x > corners[0].x && point.x < corners[2].x && point.y > corners[0].y &&
        point.y < corners[2].y)
      heart->Get();
  }
}

Step BattleHeartRootUI::GetBackHeart() {
  while (heartNum() >= 1) {
    // Every touch of the frame counts, so a finger sliding over the hearts collects them.
    std::vector<Vec2> points;
    for (const Touch& touch : Input::touches()) points.push_back(touch.position);
    for (const Vec2 point : points) CollectUnder(point);
    co_await NextFrame();
  }
}

}  // namespace TAVRO::SceneBattle
