/*
 * Turns the text of a draw into a row of runes, one for each character, and runs them through two
 * passes: opening, then the change of light. Character i is paired with entry i of the draw data.
 * A pass merely starts the animations and returns, so the caller polls IsPlayingAnimations before
 * it starts the next one. The pictures and lights are swapped in callbacks handed to the
 * animations, not when a pass is started.
 */
#include "gacha/result/result_list.h"

#include <fmt/format.h>

#include "engine/scene/instantiate.h"
#include "gacha/animation/gacha_animation.h"
#include "gacha/loader/gacha_loader.h"

namespace TAVRO::Gacha::Result {
namespace {

using Direction::DirectionData;
using Loader::GachaLoader;

}  // namespace

COMPONENT(ResultText)
COMPONENT(ResultList)

void ResultText::Init(char c, const DirectionData& data, Action<> onWordSE) {
  directionData = data;
  onResultWordSE = std::move(onWordSE);
  // A character without a sprite leaves the image as the prefab has it.
  if (const Ref<Sprite> glyph = GachaLoader::GetGlyphTextSprite(c)) SetSprite(textImage, glyph);
  SetEffectType(directionData.PrevRarityEffectType());
}

void ResultText::SetEffectType(DirectionData::RareEffectType effectType) {
  // The effect's number is the index of its light, so at most one light stays on; a number outside
  // the list turns them all off.
  for (int i = 0; i < static_cast<int>(lightObjs.size()); ++i)
    SetActive(lightObjs[i], i == ToInt(effectType));
}

void ResultText::PlayTextOpen(Action<> onFinished, bool isImmediate) {
  if (anim)
    anim->PlayTextOpen({this, &ResultText::OnResultTextOpen}, std::move(onFinished), isImmediate);
}

void ResultText::OnResultTextOpen() {
  Ref<Sprite> icon;
  // Items are tested first, so an item shows the item icon whatever its SinsType is. With SinsType
  // 0 and no item the rune keeps its glyph.
  if (directionData.RarityEffectType() == DirectionData::RareEffectType::Item) {
    icon = GachaLoader::GetAttributeItemSprite();
  } else if (directionData.SinsType() != 0) {
    icon = GachaLoader::GetAttributeSprite(directionData.SinsType());
  }
  if (icon) SetSprite(textImage, icon);
  SetActive(changeRareObj, directionData.IsPromotion());
  Animation::NoiseAnimation::Noise();
  if (const Action<> sound = onResultWordSE) sound();
}

void ResultText::PlayTextChange(Action<> onFinished, bool isImmediate) {
  // A rune without a promotion returns without calling onFinished, so nothing may wait on that
  // callback alone.
  if (!directionData.IsPromotion()) return;
  if (anim)
    anim->PlayTextChange({this, &ResultText::OnResultTextChange}, std::move(onFinished),
                         isImmediate);
}

void ResultText::OnResultTextChange() {
  if (directionData.IsPromotion()) SetEffectType(directionData.RarityEffectType());
  Animation::NoiseAnimation::Noise();
}

void ResultList::Init(const std::string& villaText, const std::vector<DirectionData>& data,
                      Action<> onResultWordSE) {
  if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
  Clear();
  for (size_t i = 0; i < villaText.size(); ++i) {
    // Text longer than the data gets default entries: with 10 characters and 8 entries, the last
    // two runes are blank prizes.
    const DirectionData shown = i < data.size() ? data[i] : DirectionData();
    CreateResultText(villaText[i], shown, static_cast<int>(i) + 1,
                     i == 0 ? onResultWordSE : Action<>());
  }
}

void ResultList::CreateResultText(char c, const DirectionData& data, int no,
                                  Action<> onResultWordSE) {
  const Ref<ResultText> rune = Instantiate(resultTextPrefab, layoutGroup->transform());
  rune->gameObject()->name = fmt::format("Gacha_Result_Text_{:02}", no);
  rune->gameObject()->SetActive(true);
  rune->Init(c, data, std::move(onResultWordSE));
  resultTexts.push_back(rune);
}

void ResultList::PlayResultOpen() {
  for (const Ref<ResultText>& rune : resultTexts) {
    if (rune) rune->PlayTextOpen(nullptr, false);
  }
}

void ResultList::PlayResultChange() {
  for (const Ref<ResultText>& rune : resultTexts) {
    if (rune) rune->PlayTextChange(nullptr, false);
  }
}

bool ResultList::IsPlayingAnimations() const {
  return std::ranges::any_of(
      resultTexts, [](const Ref<ResultText>& rune) { return rune && rune->IsPlayingAnimation(); });
}

void ResultList::Clear() {
  // The member is emptied before the objects are destroyed, so the list never holds runes that are
  // half cleared.
  for (const Ref<ResultText>& rune : std::exchange(resultTexts, {})) {
    if (rune) Destroy(rune->gameObject());
  }
}

}  // namespace TAVRO::Gacha::Result
