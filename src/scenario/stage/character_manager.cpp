#include "scenario/stage/character_manager.h"

#include <algorithm>

#include "content/emote/emote_loader.h"
#include "content/sound/sound_manager.h"
#include "engine/assets/resources.h"

namespace TAVRO::Adv {
namespace {

using OrbisUtil::Emote::EmotePlayerBase;

/// Character 10 stands higher in the centre. The stage is laid out in the slot's own units, so
/// the rise is a share of the slot's height.
constexpr float kCharacter10Rise = 0.152f;

/// How high an emotion mark floats above the slot's floor, before the slot's scale: by a side
/// figure's head, higher for the centre figure, and a raincloud hangs lower.
constexpr float kSideMarkHeight = 633;
constexpr float kCenterMarkHeight = 971;
constexpr float kMarkRise = 0.288f;
constexpr float kGloomyMarkRise = 0.188f;

float MarkHeight(CharaDisplayPos pos, FeelingType type, float slotScale) {
  switch (pos) {
    case CharaDisplayPos::Left:
    case CharaDisplayPos::Right:
    case CharaDisplayPos::CenterSmall:
      return kSideMarkHeight / slotScale + kMarkRise;
    case CharaDisplayPos::Center:
      return kCenterMarkHeight / slotScale +
             (type == FeelingType::Gloomy ? kGloomyMarkRise : kMarkRise);
    case CharaDisplayPos::Invalid:
      break;
  }
  return 0;
}

/// How long a story character holds each mouth shape while it speaks.
constexpr float kLipTransitionSeconds = 0.13f;

bool StandsAlone(CharaDisplayPos pos) {
  return pos == CharaDisplayPos::Center || pos == CharaDisplayPos::CenterSmall;
}

}  // namespace

COMPONENT(Adv::Character)
COMPONENT(Adv::CharacterManager)

void Character::Init(Shared<Data::Character::Data> data) {
  CharaData = std::move(data);
  CurrentPos = CharaData->displayPos;
  const Color color = CharaData->color;
  currentColor = Color(color.r, color.g, color.b, 0);
  AutoLipSynch(false);
  if (lipSynchControl) {
    lipSynchControl->transitionInterval = kLipTransitionSeconds;
    EmotePlayerBase::SetLipSynchInfo(lipSynchControl);
  }
}

Step Character::Load(int charaId, int bodyType) {
  if (!IsNeedload(charaId, bodyType)) co_return;
  currentCharaId = charaId;
  currentBodyType = bodyType;
  emotePlayer->tint = Color(currentColor.r, currentColor.g, currentColor.b, 0);
  transform()->localScale = Vec3(1);
  transform()->anchoredPosition = Vec2(0);
  // Untagged: the cache's eviction releases a puppet's bundle, and a scene's start whatever is
  // left, not the end of the story.
  co_await TAVRO::Emote::Loader::LoadCharacter(emotePlayer, charaId, bodyType, true, true, "");
  // Our puppets have no physics that the object's own movement could shake.
  if (!emotePlayer || !emotePlayer->initialized()) co_return;
  CharaData->currentArm = "A";
  PlayMotion(CharaData->faceMotionName, CharaData->gestureMotionName, CharaData->postureMotionName,
             CharaData->arm);
}

void Character::PlayMotion(const std::string& face, const std::string& gesture,
                           const std::string& posture, const std::string& arm) {
  if (!emotePlayer || !emotePlayer->initialized()) return;
  if (!face.empty()) EmotePlayerBase::PlayMainTimeLine(emotePlayer, face, 1, false);
  if (!posture.empty()) EmotePlayerBase::PlayMainTimeLine(emotePlayer, posture, 2, false);
  std::string& currentArm = CharaData->currentArm;
  if (!arm.empty() && arm != currentArm) {
    EmotePlayerBase::PlayMainTimeLine(emotePlayer, "腕切替_" + currentArm + "to" + arm, 3, false);
    currentArm = arm;
  }
  EmotePlayerBase::PlayDiffTimeLine(emotePlayer, std::string(DefaultWaitMotion), 1, false);
  if (!gesture.empty()) EmotePlayerBase::PlayDiffTimeLine(emotePlayer, gesture, 2, false);
}

void Character::SetColor(Color color) {
  CharaData->color = color;
  if (!emotePlayer) return;
  currentColor = Color(color.r, color.g, color.b, emotePlayer->tint.a);
  emotePlayer->tint = currentColor;
}

void Character::SetZ(float z) {
  transform()->localZ = z;
  CharaData->posZ = z;
}

Step Character::In(bool bImmediate) {
  if (bIn) co_return;
  bIn = true;
  CharaData->isIn = true;
  emotePlayer->SetEnabled(true);
  EmotePlayerBase::TweenAlpha(emotePlayer, 1, bImmediate ? 0 : FadeTime, 0);
  if (!bImmediate) co_await Seconds(FadeTime);
}

Step Character::Out(bool bImmediate) {
  if (!bIn) co_return;
  DestroyEffects();
  bIn = false;
  CharaData->isIn = false;
  // The mouth stops as well as its step: left moving, it would talk with no line when the
  // character comes back on.
  StopLipSync();
  EmotePlayerBase::TweenAlpha(emotePlayer, 0, bImmediate ? 0 : FadeTime, 0);
  if (!bImmediate) co_await Seconds(FadeTime);
  emotePlayer->SetEnabled(false);
}

void Character::UnloadAsset() {
  if (currentCharaId != 0) TAVRO::Emote::Loader::UnloadCharacter(currentCharaId);
}

Ref<GameObject> Character::MakeEffect(const Ref<GameObject>& prefab, FeelingType feelingType) {
  const Ref<Transform> slot = transform()->parent();
  if (!prefab || !slot) return nullptr;
  // In the slot's own units, so at its own scale; in front or behind by its place among the
  // slot's children, as the flat stage draws them.
  const Ref<GameObject> made = Instantiate(prefab, slot);
  const Ref<Transform> place = made->transform();
  place->anchorMin = place->anchorMax = Vec2(0.5f, 0);
  place->anchoredPosition = Vec2(0, MarkHeight(CurrentPos, feelingType, slot->localScale.y));
  made->GetComponent<FeelingEffect>()->Set(feelingType);
  currentEffects.push_back(made);
  return made;
}

void Character::SetEmoticon(FeelingType feelingType) {
  MakeEffect(feelingEffectFrontPrefab, feelingType);
  // Behind the puppet: first in the slot, so everything else there draws over it.
  if (const Ref<GameObject> glow = MakeEffect(feelingEffectBehindPrefab, feelingType)) {
    glow->transform()->SetAsFirstSibling();
  }
}

void Character::DestroyEffects() {
  for (const Ref<GameObject>& effect : currentEffects) {
    if (effect) Destroy(effect);
  }
  currentEffects.clear();
}

void Character::PlayDefaultMotion() {
  if (!emotePlayer || !emotePlayer->initialized()) return;
  EmotePlayerBase::PlayDiffTimeLine(emotePlayer, std::string(DefaultWaitMotion), 1, true);
  EmotePlayerBase::PlayMainTimeLine(emotePlayer, std::string(DefaultArmMotion), 3, true);
}

void Character::AutoLipSynch(bool on) {
  if (lipSynchControl) lipSynchControl->autoLipSync = on;
}

void Character::StartLipSync(const std::string& voiceId, const Ref<BehaviourBase>& host) {
  coLipSync.Stop();
  AutoLipSynch(true);
  coLipSync = host->StartCoroutine(LipSyncCheck(voiceId));
}

Step Character::LipSyncCheck(std::string voiceId) {
  bMessageFinished = false;
  const bool speaks = !voiceId.empty() && ::Sound::Manager::IsPlayVoice(voiceId);
  if (lipSynchControl) {
    lipSynchControl->audioSource = speaks ? ::Sound::Manager::CurrentVoiceSource() : nullptr;
  }
  co_await NextFrame();
  while (true) {
    // Once the voice has ended the mouth goes on by itself until the line is typed out.
    if (!voiceId.empty() && !::Sound::Manager::IsPlayVoice(voiceId) && lipSynchControl &&
        lipSynchControl->audioSource) {
      lipSynchControl->audioSource = nullptr;
    }
    if (bMessageFinished) {
      AutoLipSynch(false);
      co_return;
    }
    co_await NextFrame();
  }
}

void Character::StopLipSync() {
  coLipSync.Stop();
  AutoLipSynch(false);
  if (lipSynchControl) lipSynchControl->audioSource = nullptr;
}

Ref<BehaviourBase> CharacterManager::Host() {
  if (stepHost) return stepHost;
  return Ref<BehaviourBase>(this);
}

Ref<Character> CharacterManager::Get(const std::string& id) const {
  for (const auto& [key, character] : characterObjs) {
    if (key == id && character) return character;
  }
  return nullptr;
}

std::vector<Ref<Character>> CharacterManager::GetAll() const {
  std::vector<Ref<Character>> all;
  for (const auto& [key, character] : characterObjs) {
    if (character) all.push_back(character);
  }
  return all;
}

Step CharacterManager::Load(std::string id, Shared<Data::Character::Data> data) {
  const auto slotIndex = static_cast<size_t>(data->displayPos);
  if (slotIndex >= charaPoses.size() || !charaPoses[slotIndex]) co_return;
  const Ref<Transform> slot = charaPoses[slotIndex];
  Ref<Character> character = Get(id);
  if (!character) {
    if (!emotePlayerPrefab) co_return;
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
  if (character && character->IsNeedload(data->charaNo, data->bodyId) && character->IsIn()) {
    co_await character->Out(false);
  }
  if (!character) co_return;
  character->SetZ(data->posZ);
  co_await Host()->StartCoroutine(character->Load(data->charaNo, data->bodyId));
  if (!character) co_return;
  const bool rises = character->CurrentPos == CharaDisplayPos::Center && data->charaNo == 10;
  const float height = slot->rect().size().y;
  character->transform()->anchoredPosition = Vec2(0, rises ? height * kCharacter10Rise : 0);
  character->SetZ(data->posZ);
  SortSlot(slot);
}

void CharacterManager::Awake() { lruCache.OnRemoveCache = {this, &CharacterManager::Evict}; }

void CharacterManager::Evict(const std::string& id) {
  const auto found =
      std::ranges::find(characterObjs, id, &std::pair<std::string, Ref<Character>>::first);
  if (found == characterObjs.end()) return;
  const Ref<Character> character = found->second;
  characterObjs.erase(found);
  if (!character) return;
  // The bundle of the puppet loaded, which a later "set_custom_chara" may no longer name.
  character->UnloadAsset();
  Destroy(character->gameObject());
}

Step CharacterManager::On(std::string id, Shared<Data::Character::Data> data) {
  lruCache.Add(id);
  co_await Load(id, data);
  // The puppets that the cache has let go are freed before the next one comes on.
  co_await Resources::UnloadUnusedAssets();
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
  for (const Ref<Character>& character : GetAll()) {
    leaving.push_back(StartCoroutine(character->Out(bImmediate)));
  }
  for (const Coroutine& step : leaving) co_await step;
}

void CharacterManager::PlayMotion(const std::string& id, const std::string& face,
                                  const std::string& gesture, const std::string& posture,
                                  const std::string& arm) {
  const Ref<Character> character = Get(id);
  if (!character) return;
  character->PlayMotion(face, gesture, posture, arm);
  auto& data = *character->CharaData;
  data.faceMotionName = face;
  if (!gesture.empty()) data.gestureMotionName = gesture;
  if (!posture.empty()) data.postureMotionName = posture;
  if (!arm.empty()) data.arm = arm;
}

void CharacterManager::SetColor(const std::string& id, Color color) {
  if (const Ref<Character> character = Get(id)) character->SetColor(color);
}

void CharacterManager::SetPosZ(const std::string& id, float z) {
  const Ref<Character> character = Get(id);
  if (!character) return;
  character->SetZ(z);
  SortSlot(character->transform()->parent());
}

// The flat stage draws by order, not by depth: later siblings stand in front.
void CharacterManager::SortSlot(const Ref<Transform>& slot) {
  std::vector<Ref<Character>> inSlot;
  for (const Ref<Character>& other : GetAll()) {
    if (other->transform()->parent() == slot) inSlot.push_back(other);
  }
  std::ranges::stable_sort(inSlot, std::greater{},
                           [](const Ref<Character>& c) { return c->CharaData->posZ; });
  for (const Ref<Character>& other : inSlot) other->transform()->SetAsLastSibling();
}

void CharacterManager::SetEmoticon(const std::string& id, FeelingType feelingType) {
  if (const Ref<Character> character = Get(id)) character->SetEmoticon(feelingType);
}

void CharacterManager::StartAutoLipSync(const std::string& id, const std::string& voiceId) {
  if (const Ref<Character> character = Get(id)) character->StartLipSync(voiceId, Host());
}

void CharacterManager::MessageFinished(const std::string& id) {
  if (const Ref<Character> character = Get(id)) character->MessageFinished();
}

void CharacterManager::RemoveAll() {
  for (const Ref<Character>& character : GetAll()) Destroy(character->gameObject());
  characterObjs.clear();
}

}  // namespace TAVRO::Adv
