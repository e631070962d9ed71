/*
 * Moves a pointer over a letter board, one character of a text at a time, and lights each
 * character once its move has ended. ProcPlanchette starts an inner routine and waits on
 * isFinishedMovePlanchettes, while that routine awaits one Planchette move per character. The flag
 * joins the normal end and Skip: both set it, and so both release the waiting caller.
 */
#include "gacha/direction/direction_top.h"

#include <algorithm>
#include <array>

#include "content/sound/se_player.h"
#include "engine/anim/tween.h"
#include "gacha/direction/text_generator.h"

namespace TAVRO::Gacha::Direction {
namespace {

using Util::Sound::SeId;
using Util::Sound::SePlayer;

// Read at the same index as the delays: character 2 waits 0.9 and moves for 0.3, character 5 waits
// 0.9 and moves for 0.15.
constexpr std::array kMoveDurations = {0.6f,  0.6f,  0.3f,  0.3f,  0.3f,
                                       0.15f, 0.15f, 0.15f, 0.15f, 0.15f};
constexpr std::array kMoveDelays = {0.0f, 0.3f, 0.9f, 0.15f, 0.15f, 0.9f, 0.1f, 0.1f, 0.1f, 0.1f};
constexpr size_t kVirtualBoard = 1;
constexpr size_t kPaidBoard = 0;

// Index 12 of a ten-entry table reads entry 9. N must not be 0, since N - 1 would wrap around and
// the clamp would let every index through.
template <size_t N>
float Entry(const std::array<float, N>& table, size_t index) {
  return table[std::min(index, N - 1)];
}

}  // namespace

COMPONENT(Planchette)
COMPONENT(DirectionTop)

Step Planchette::MovePlanchette(char c, float duration, float delay) {
  std::exchange(coMovePlanchette, nullptr).Stop();
  coMovePlanchette = StartCoroutine(_MovePlanchette(c, duration, delay));
  co_await While([this] { return coMovePlanchette.IsRunning(); });
  std::exchange(coMovePlanchette, nullptr).Stop();
}

// Digits have their own list, '1' at 0 and '2' at 1; letters count from 'a', so 'd' reads
// positions[3]. Characters below 'a' give a negative index and end as null, like those past the
// list.
Ref<Transform> Planchette::Anchor(char c) const {
  if (c == '1' || c == '2') {
    const size_t index = c == '1' ? 0 : 1;
    return index < specificPositions.size() ? specificPositions[index] : nullptr;
  }
  const int index = c - 'a';
  if (index < 0 || index >= static_cast<int>(positions.size())) return nullptr;
  return positions[index];
}

Step Planchette::_MovePlanchette(char c, float duration, float delay) {
  const Ref<Transform> target = Anchor(c);
  if (!target) co_return;
  // Starting from the pointer's present position joins successive moves. Both ends are local
  // positions, so pointer and anchors must share a parent space to line up.
  const Ref<TweenPosition> tween =
      TweenPosition::Begin(rootPlanchetteTrans->gameObject(), rootPlanchetteTrans->localPosition(),
                           target->localPosition(), duration, delay);
  co_await While([tween] { return tween && tween->enabled(); });
}

void Planchette::SetPlanchetteType(bool isVirtual) {
  SetActive(chargePlanchetteObj, !isVirtual);
  SetActive(freePlanchetteObj, isVirtual);
}

void Planchette::SetRarePlanchette(bool isRare) { SetActive(rareObj, isRare); }

void Planchette::Skip() { std::exchange(coMovePlanchette, nullptr).Stop(); }

float DirectionTop::MoveDuration(size_t index) { return Entry(kMoveDurations, index); }
float DirectionTop::MoveDelay(size_t index) { return Entry(kMoveDelays, index); }

void DirectionTop::Init(bool isVirtual) {
  const size_t board = isVirtual ? kVirtualBoard : kPaidBoard;
  if (board < baseTextures.size()) SetSprite(baseTexture, baseTextures[board]);
  if (planchette) planchette->SetPlanchetteType(isVirtual);
}

Step DirectionTop::ProcPlanchette(std::string gachaText, std::vector<DirectionData> directionData) {
  // Cleared before the start: an empty text reaches its end without a wait, and clearing the flag
  // after that would leave the loop below waiting.
  isFinishedMovePlanchettes = false;
  coProcPlanchette =
      StartCoroutine(_ProcPlanchette(std::move(gachaText), std::move(directionData)));
  co_await While([this] { return !isFinishedMovePlanchettes; });
  std::exchange(coProcPlanchette, nullptr).Stop();
}

Step DirectionTop::_ProcPlanchette(std::string gachaText,
                                   std::vector<DirectionData> directionData) {
  if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
  const std::vector<int> repeated = TextGenerator::GetDuplicateIndex(gachaText);
  for (size_t i = 0; i < gachaText.size(); ++i) {
    const char c = gachaText[i];
    if (planchette) co_await planchette->MovePlanchette(c, MoveDuration(i), MoveDelay(i));
    // A text longer than the prize data still spells out in full, its extra characters shown as
    // Item with the normal sound.
    const auto shown = i < directionData.size() ? directionData[i].PrevRarityEffectType()
                                                : DirectionData::RareEffectType::Item;
    if (villaTexts)
      villaTexts->PlayTextSelect(
          c, shown, std::ranges::find(repeated, static_cast<int>(i)) != repeated.end());
    SePlayer::PlaySE(shown == DirectionData::RareEffectType::SSR ? SeId::GachaSelectWordRare
                                                                 : SeId::GachaSelectWordNormal);
  }
  isFinishedMovePlanchettes = true;
}

void DirectionTop::SetPlanchetteRareObj(bool isRare) {
  if (planchette) planchette->SetRarePlanchette(isRare);
}

void DirectionTop::SetSkullEye(bool isRare) {
  SetActive(eyeNormalObj, !isRare);
  SetActive(eyeRareObj, isRare);
}

void DirectionTop::Clear() {
  if (villaTexts) villaTexts->Clear();
}

void DirectionTop::Skip() {
  // The routine is stopped first so that it starts no further move or character; the flag then
  // releases ProcPlanchette, as the stopped routine no longer can.
  std::exchange(coProcPlanchette, nullptr).Stop();
  if (planchette) planchette->Skip();
  if (villaTexts) villaTexts->Skip();
  isFinishedMovePlanchettes = true;
}

}  // namespace TAVRO::Gacha::Direction
