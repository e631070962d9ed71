#include "scenario/stage/character_manager.h"

#include <algorithm>

#include "core/extensions/string_extension.h"
#include "engine/anim/tween.h"
#include "scenario/stage/asset_loader.h"

namespace TAVRO::Adv {
namespace {

/// How often the mouth of a speaking figure opens and shuts, in seconds.
constexpr float kMouthInterval = 0.13f;

bool StandsAlone(CharaDisplayPos pos) {
  return pos == CharaDisplayPos::Center || pos == CharaDisplayPos::CenterSmall;
}

Color ParseColorText(const std::string& text) {
  if (text.size() <= 5) return Color(0, 0, 0, 0);
  return StringExtension::ParseColor(text, 0);
}

Step WaitForTween(Ref<TweenAlpha> tween) {
  while (tween && tween->enabled()) co_await NextFrame();
}

}  // namespace

COMPONENT(Adv::Character)
COMPONENT(Adv::CharacterManager)

void Character::Init(Shared<Data::Character::CharaData> data) {
  CharaData = std::move(data);
  CurrentPos = CharaData->displayPos;
  group->alpha = 0;
  SetMouthOpen(false);
}

void Character::Load(const Ref<Sprite>& art) {
  if (art) SetSprite(figure, art);
  SetColor(ParseColorText(CharaData->color));
}

void Character::SetColor(Color color) { figure->color = Color(color.r, color.g, color.b, 1); }

void Character::SetMouthOpen(bool open) {
  if (mouth) mouth->SetActive(open);
}

Step Character::In(bool bImmediate) {
  if (bIn) co_return;
  bIn = true;
  CharaData->isIn = true;
  gameObject()->SetActive(true);
  co_await WaitForTween(
      TweenAlpha::Begin(gameObject(), group->alpha, 1, bImmediate ? 0 : FadeTime));
  if (group) group->alpha = 1;
}

Step Character::Out(bool bImmediate) {
  if (!bIn) co_return;
  bIn = false;
  CharaData->isIn = false;
  SetMouthOpen(false);
  co_await WaitForTween(
      TweenAlpha::Begin(gameObject(), group->alpha, 0, bImmediate ? 0 : FadeTime));
  if (group) group->alpha = 0;
}

Ref<Character> CharacterManager::Get(const std::string& id) const {
  for (const auto& [key, character] : characterObjs) {
    if (key == id) return character;
  }
  return nullptr;
}

std::vector<Ref<Character>> CharacterManager::GetAll() const {
  std::vector<Ref<Character>> all;
  for (const auto& [key, character] : characterObjs) all.push_back(character);
  return all;
}

Step CharacterManager::Load(std::string id, Shared<Data::Character::CharaData> data) {
  const auto slotIndex = static_cast<size_t>(data->displayPos);
  if (slotIndex >= charaPoses.size() || !charaPoses[slotIndex]) co_return;
  const Ref<Transform> slot = charaPoses[slotIndex];
  Ref<Character> character = Get(id);
  if (!character) {
    const Ref<GameObject> made = Instantiate(emotePlayerPrefab, slot);
    made->name = "Chara_" + id;
    character = made->GetComponent<Character>();
    character->Init(data);
    characterObjs.emplace_back(id, character);
  }
  if (character->CurrentPos != data->displayPos) {
    character->CurrentPos = data->displayPos;
    co_await character->Out(false);
    if (character) character->transform()->SetParent(slot, false);
  }
  if (!character) co_return;
  Ref<Sprite> art;
  if (loader) {
    const Ref<Object> asset =
        co_await loader->LoadAsset(Format("emote/chara{0:000}", data->charaNo),
                                   Format("ch{0:000}{1:0000}", data->charaNo, data->bodyId), true);
    art = asset.As<Sprite>();
  }
  if (character) character->Load(art);
}

Step CharacterManager::On(std::string id, Shared<Data::Character::CharaData> data) {
  co_await Load(id, data);
  // Copied: the list may change while the others leave.
  const auto others = characterObjs;
  for (const auto& [key, other] : others) {
    if (key == id || !other) continue;
    if (StandsAlone(other->CurrentPos) || StandsAlone(data->displayPos) ||
        other->CurrentPos == data->displayPos) {
      co_await other->Out(false);
    }
  }
  if (const Ref<Character> character = Get(id)) co_await character->In(false);
}

Step CharacterManager::Off(std::string id) {
  if (const Ref<Character> character = Get(id)) co_await character->Out(false);
}

Step CharacterManager::OffAll(bool bImmediate) {
  std::vector<Coroutine> leaving;
  for (const auto& [key, character] : characterObjs) {
    if (character) leaving.push_back(StartCoroutine(character->Out(bImmediate)));
  }
  for (const Coroutine& step : leaving) co_await step;
}

void CharacterManager::SetColor(const std::string& id, Color color) {
  if (const Ref<Character> character = Get(id)) character->SetColor(color);
}

void CharacterManager::StartAutoLipSync(const std::string& id) {
  MessageFinished(id);
  lipSyncs.emplace_back(id, StartCoroutine(LipSync(id)));
}

void CharacterManager::MessageFinished(const std::string& id) {
  std::erase_if(lipSyncs, [&](const auto& entry) {
    if (entry.first != id) return false;
    entry.second.Stop();
    return true;
  });
  if (const Ref<Character> character = Get(id)) character->SetMouthOpen(false);
}

Step CharacterManager::LipSync(std::string id) {
  for (bool open = true;; open = !open) {
    const Ref<Character> character = Get(id);
    if (!character) co_return;
    character->SetMouthOpen(open);
    co_await Seconds(kMouthInterval);
  }
}

void CharacterManager::RemoveAll() {
  for (auto& [id, sync] : lipSyncs) sync.Stop();
  lipSyncs.clear();
  for (const auto& [id, character] : characterObjs) {
    if (character) Destroy(character->gameObject());
  }
  characterObjs.clear();
}

}  // namespace TAVRO::Adv
