/*
 * Puts the feedback of a play on screen as other code asks for it: judgement marks, floating
 * numbers, gauges, the combo counter and banners. Marks and numbers come from pools that the first
 * Initialize fills and that grow when nothing in them is free, so Initialize has to run before
 * PrepareTimingEffects, whose marks it would otherwise destroy. Runner slots count from one in
 * RunningCharacterType but from zero in the gauge array, and the methods here convert between the
 * two. SetCurrentRunningCharacter updates the gauges at once but queues the cut-in, which a
 * coroutine started by Initialize plays later.
 */
#include "rhythm_game/effects/effect_ui_manager.h"

#include <algorithm>
#include <charconv>

#include "engine/render/texture.h"
#include "rhythm_game/notes/notes_manager.h"
#include "rhythm_game/ui/barrage_ui.h"
#include "rhythm_game/ui/combo_counter_ui.h"
#include "rhythm_game/ui/dir_text_ui.h"
#include "rhythm_game/ui/fever_gauge_ui.h"
#include "rhythm_game/ui/skill_gauge_ui.h"
#include "rhythm_game/ui/timing_effect_ui.h"

namespace TAVRO::RhythmGame {

COMPONENT(EffectUIManager)

namespace {

constexpr int kLevelShort = 1;
constexpr int kLevelLong = 2;
/// The judgements that have a mark, in the order of the mark templates.
constexpr TimingType kMarkedTimings[] = {TimingType::Perfect, TimingType::Great, TimingType::Nice,
                                         TimingType::Miss};

/// A mark whose clip ends in a frame is free from the next one on: at sixty frames a second, a
/// frame's judgements more than its clip's length holds.
constexpr float kMarkFreedAfterSeconds = 1.0f / 60;

/// The mark template of a judgement, or -1 for one that shows none.
int MarkTemplateIndex(TimingType timing) {
  // The position found here picks both the template and the pool, so kMarkedTimings and
  // timingEffectTemplates must keep the same order.
  const auto found = std::ranges::find(kMarkedTimings, timing);
  return found == std::end(kMarkedTimings)
             ? -1
             : static_cast<int>(std::distance(std::begin(kMarkedTimings), found));
}

}  // namespace

// Accepts a code when the whole of it is a decimal number that fits an int. "012" gives 12; "12a"
// stops at the letter, so the parse ends short of the code's end and the result is 0. A number too
// large sets the error and gives 0 as well.
int EffectUIManager::CodeNumber(const std::string& code) {
  int number = 0;
  const auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), number);
  return error == std::errc() && end == code.data() + code.size() ? number : 0;
}

Ref<EffectUIManager>& EffectUIManager::instance() {
  static Ref<EffectUIManager> current;
  return current;
}

// The first manager to awake takes the place; a second one leaves it alone.
void EffectUIManager::Awake() {
  if (!instance()) instance() = this;
}

// The check keeps the end of a second manager from taking the first one away from callers of
// Instance().
void EffectUIManager::OnDestroy() {
  if (instance().get() == this) instance() = nullptr;
}

void EffectUIManager::Start() {
  barrageGauge->gameObject()->SetActive(false);
  barrageCountText->gameObject()->SetActive(false);
}

// May be called again: the pools and coroutines are made once, while the gauges and the runner are
// reset on each call.
void EffectUIManager::Initialize() {
  if (!isInitialized) {
    for (auto& [timing, pool] : dicTimingEffects) {
      for (const auto& mark : pool) Destroy(mark->gameObject());
    }
    for (auto& [type, pool] : dicTextEffects) {
      for (const auto& number : pool) Destroy(number->gameObject());
    }
    dicTimingEffects.clear();
    dicTextEffects.clear();
    // Pairs with textEffectTemplates by index, so there may be no more than three of those.
    constexpr TextEffectType kTexts[] = {TextEffectType::Damage, TextEffectType::Score,
                                         TextEffectType::HP};
    // One of each template per round: with four mark and three number templates, five rounds make
    // 20 marks and 15 numbers.
    for (int i = 0; i < InitCraetedEffectCount; ++i) {
      for (int t = 0; t < timingEffectTemplates.size(); ++t) {
        const auto mark = Instantiate(timingEffectTemplates[t], rootTimingEffectTop);
        mark->Prepare();
        dicTimingEffects[kMarkedTimings[t]].push_back(mark);
      }
      for (int t = 0; t < textEffectTemplates.size(); ++t) {
        const auto number = Instantiate(textEffectTemplates[t], rootNumberEffectTop);
        number->gameObject()->SetActive(false);
        dicTextEffects[kTexts[t]].push_back(number);
      }
    }
    // Guarded by isInitialized because two copies of a loop would both play the head of the same
    // queue and both erase an entry.
    StartCoroutine(PlaySkillCutInLoop());
    StartCoroutine(PlayMemorySkillLoop());
    StartCoroutine(PlayCharaChangeLoop());
    isInitialized = true;
  }
  for (const auto& gauge : SkillGauges()) gauge->Initialize();
  // With no runner before it, the next SetCurrentRunningCharacter marks the gauges without
  // queueing a cut-in.
  currentRunningCharacter = RunningCharacterType::None;
}

Ref<Transform> EffectUIManager::LaneAnchor(NotesLaneType lane, bool numbers) const {
  if (lane == NotesLaneType::Bottom)
    return numbers ? rootNumberEffectBottom : rootTimingEffectBottom;
  if (lane == NotesLaneType::Middle)
    return numbers ? rootNumberEffectMiddle : rootTimingEffectMiddle;
  return numbers ? rootNumberEffectTop : rootTimingEffectTop;
}

// Marks and numbers tell in different ways that they are free, hence isFree. An item is returned
// without being started, so the caller must start it before the next Take from that pool, or the
// same item may be handed out twice.
template <class T>
Ref<T> EffectUIManager::Take(std::vector<Ref<T>>& pool, const Ref<T>& original,
                             const Ref<Transform>& anchor, bool (*isFree)(const Ref<T>&)) {
  const auto free = std::ranges::find_if(pool, isFree);
  if (free == pool.end()) {
    pool.push_back(Instantiate(original, anchor));
    return pool.back();
  }
  const Ref<T> item = *free;
  if (item->transform()->parent() != anchor) {
    item->transform()->SetParent(anchor, false);
    item->transform()->anchoredPosition = Vec2(0);
  } else {
    // A reused item still has its old place among the siblings; moving it last puts it after those
    // started since.
    item->transform()->SetAsLastSibling();
  }
  return item;
}

void EffectUIManager::PrepareTimingEffects(const NotesManager& notes) {
  for (int t = 0; t < timingEffectTemplates.size(); ++t) {
    const Ref<UI::TimingEffectUI>& original = timingEffectTemplates[t];
    std::vector<Ref<UI::TimingEffectUI>>& pool = dicTimingEffects[kMarkedTimings[t]];
    // Counted per template, as clips may differ in length, and as if all notes in that window got
    // this one judgement. If the count is 12 and the pool holds the five from Initialize, seven
    // are added.
    const size_t most = static_cast<size_t>(
        notes.MostMarkedNotesWithin(original->ShowSeconds() + kMarkFreedAfterSeconds));
    pool.reserve(most);
    while (pool.size() < most) {
      const auto mark = Instantiate(original, rootTimingEffectTop);
      mark->Prepare();
      pool.push_back(mark);
    }
  }
}

void EffectUIManager::CreateTimingEffect(TimingType timing, NotesLaneType lane, bool isFinish,
                                         bool isMultiTap) {
  const int index = MarkTemplateIndex(timing);
  if (index < 0 || index >= timingEffectTemplates.size()) return;
  // A mark is free once it has gone out; a number once it has floated away, though it stays on.
  const Ref<UI::TimingEffectUI> mark = Take(
      dicTimingEffects[kMarkedTimings[index]], timingEffectTemplates[index],
      LaneAnchor(lane, false),
      +[](const Ref<UI::TimingEffectUI>& mark) { return !mark->gameObject()->activeSelf(); });
  // Judgements of one kind on one lane in the same frame show marks that stand, move and fade as
  // one, each drawn over the one before: a dense chart has many, so each is drawn as a copy of the
  // first, which costs the frame little more than the first alone.
  const int64_t frame = Time::frameCount();
  // Entries stay from frame to frame, one per combination of template, lane and the two flags, so
  // the list stays short. The stored frame number tells whether an entry is current.
  auto first = std::ranges::find_if(firstMarks, [&](const FirstMark& known) {
    return known.templateIndex == index && known.lane == lane && known.isFinish == isFinish &&
           known.isMultiTap == isMultiTap;
  });
  if (first == firstMarks.end())
    first = firstMarks.insert(firstMarks.end(), {index, lane, isFinish, isMultiTap});
  // A new entry has frame -1 and so never yields a copy. The second test covers a mark that went
  // out and was taken again within the frame, which cannot copy itself. Three alike Perfects on
  // one lane in a frame normally give one original and two copies of it.
  const bool isCopy = first->frame == frame && first->mark != mark;
  Ref<UI::TimingEffectUI>& sparking = sparkingMarks[lane];
  // A lane's first mark finds an empty entry and bursts; later ones burst once the sparks of the
  // lane's last bursting mark are gone.
  const bool burst = !sparking || !sparking->SparksAlive();
  mark->Init(isFinish, isMultiTap, burst,
             isCopy ? OptionalRef(first->mark) : OptionalRef<UI::TimingEffectUI>());
  if (burst) sparking = mark;
  // The entry must go on naming the original, so that later marks of this frame copy it and not
  // another copy.
  if (isCopy) return;
  first->frame = frame;
  first->mark = mark;
}

void EffectUIManager::CreateTextEffect(TextEffectType type, NotesLaneType lane, int value) {
  const int index = ToInt(type);
  // The enum's value is the template index, so the templates must stand in the order Damage,
  // Score, HP.
  if (index < 0 || index >= textEffectTemplates.size()) return;
  Take(
      dicTextEffects[type], textEffectTemplates[index], LaneAnchor(lane, true),
      +[](const Ref<UI::TextEffectUI>& number) { return !number->isInitialized(); })
      ->Init(value, index);
}

void EffectUIManager::SetCurrentRunningCharacter(RunningCharacterType type) {
  const RunningCharacterType before = currentRunningCharacter;
  currentRunningCharacter = type;
  const auto gauges = SkillGauges();
  for (const auto& gauge : gauges) gauge->SetEnableRunningMark(false);
  // The first runner after Initialize, or a change to None, brings no cut-in and no gauge
  // animation, though the marks are still updated.
  const bool change = before != RunningCharacterType::None && type != RunningCharacterType::None;
  if (change) playCharaChangeAnimationParams.push_back({before, type});
  for (int slot = 0; slot < static_cast<int>(gauges.size()); ++slot) {
    // All marks the three gauges; Center, whose value is 2, matches only slot 1.
    const bool marked = type == RunningCharacterType::All || ToInt(type) == slot + 1;
    gauges[static_cast<size_t>(slot)]->SetEnableRunningMark(marked);
    if (marked && change) gauges[static_cast<size_t>(slot)]->PlayChangeCharacterAnimation();
  }
}

Ref<Texture> EffectUIManager::CharaPicture(const Array<Ref<Texture>>& table, int charaId) const {
  // Character numbers start at one: 3 reads entry 2, and the 0 of an empty slot gives no picture.
  if (charaId < 1 || charaId > table.size()) return nullptr;
  return table[charaId - 1];
}

void EffectUIManager::SetCharacters(int charaLeft, int charaCenter, int charaRight,
                                    RunningCharacterType vipCharaTarget) {
  // Kept for the cut-ins, which compare slots with it to choose the subscriber's pictures.
  vipCharacterTarget = vipCharaTarget;
  const int ids[] = {charaLeft, charaCenter, charaRight};
  const auto gauges = SkillGauges();
  for (size_t slot = 0; slot < gauges.size(); ++slot) {
    const bool vip = ToInt(vipCharaTarget) == static_cast<int>(slot) + 1;
    gauges[slot]->SetCharacter(ids[slot], vip);
    gauges[slot]->SetTextures(vip ? Ref<Texture>(testVipCharaIconTexture)
                                  : CharaPicture(testCharaIconTextures, ids[slot]),
                              vip ? Ref<Texture>(testVipCharaIconGaugeTexture)
                                  : CharaPicture(testCharaIconGaugeTextures, ids[slot]));
  }
}

// If two slots hold the same character, the leftmost gauge gets the updates of both.
Ref<UI::SkillGaugeUI> EffectUIManager::GaugeOf(int charaId) const {
  for (const auto& gauge : SkillGauges()) {
    if (gauge->CharaID() == charaId) return gauge;
  }
  return nullptr;
}

// A character that no gauge holds is ignored, here and in the two methods below.
void EffectUIManager::UpdateSkillGauge(int charaId, float value) {
  if (const auto gauge = GaugeOf(charaId)) gauge->SetSkillGaugeValue(value);
}

void EffectUIManager::SetActiveSkillIcon(int charaId, bool active) {
  if (const auto gauge = GaugeOf(charaId)) gauge->PlaySkillActivateAnimation(active);
}

void EffectUIManager::SetActiveSkillEffect(int charaId, bool active) {
  if (const auto gauge = GaugeOf(charaId)) gauge->SetSkillActiveEffect(active);
}

void EffectUIManager::InitBarrageUI(int max) {
  barrageGauge->Init(max);
  barrageCountText->Init();
}

void EffectUIManager::SetBarrageCount(int count) {
  barrageGauge->SetValue(count);
  barrageCountText->SetCount(count);
}

void EffectUIManager::PauseBarrageUI() { barrageGauge->Pause(); }

void EffectUIManager::EndBarrageUI() {
  barrageGauge->gameObject()->SetActive(false);
  barrageCountText->FadeOut();
}

void EffectUIManager::SetFeverGauge(float value) { feverGauge->SetValue(value); }
void EffectUIManager::PlayFeverGaugeAnimation() { feverGauge->PlayFadeIn(); }
void EffectUIManager::StopFeverGaugeAnimation() { feverGauge->PlayFadeOut(); }

void EffectUIManager::UpdateGamePauseStatus(bool isPaused) {
  // Start and EndBarrageUI switch the gauge off, so a pause outside a barrage does not reach it.
  if (!barrageGauge->gameObject()->activeSelf()) return;
  if (isPaused) {
    barrageGauge->Pause();
  } else {
    barrageGauge->Resume();
  }
}

void EffectUIManager::PlayStartGameAnimation(Action<> onEnd) {
  dirTextStart->gameObject()->SetActive(true);
  dirTextStart->PlayAnimation(std::move(onEnd));
}

void EffectUIManager::PlayFinishGameAnimation(Main::GameEndStatus status, Action<> onEnd) {
  Ref<UI::DirTextUI> banner;
  switch (status) {
    case Main::GameEndStatus::Normal:
      banner = dirTextFinish;
      break;
    case Main::GameEndStatus::FullCombo:
      banner = dirTextComboFinish;
      break;
    case Main::GameEndStatus::FullPerfect:
      banner = dirTextPerfectFinish;
      break;
  }
  // Without a banner the method returns and onEnd is never called, so a caller cannot count on it
  // for other statuses.
  if (!banner) return;
  banner->gameObject()->SetActive(true);
  banner->PlayAnimation(std::move(onEnd));
}

void EffectUIManager::DisableFinishGameTexts() {
  for (const Ref<UI::DirTextUI>& banner : {dirTextFinish, dirTextComboFinish, dirTextPerfectFinish})
    banner->gameObject()->SetActive(false);
}

void EffectUIManager::SetComboCounter(int count) {
  if (count > 1) {
    // A combo of 29 still shows the first level, 30 the second.
    comboCounter->SetCount(count, count < BorderComboLv2 ? kLevelShort : kLevelLong);
  } else {
    comboCounter->FadeOut();
  }
}

Ref<Texture> EffectUIManager::GetTestSkillCutInTexture(const std::string& code, bool isVip) const {
  if (isVip) {
    return testVipCharaSkillCutInTexture.empty()
               ? nullptr
               : Resources::Load<Texture>(testVipCharaSkillCutInTexture);
  }
  const int number = CodeNumber(code);
  // Art 0 wins when both exist. A code that is not a number looks for Cutin_0_0, then Cutin_0_1.
  for (const int art : {0, 1}) {
    const std::string path = fmt::format("{}/Cutin_{}_{}", testSkillCutInTextures, number, art);
    if (Resources::Exists<Texture>(path)) return Resources::Load<Texture>(path);
  }
  return nullptr;
}

}  // namespace TAVRO::RhythmGame
