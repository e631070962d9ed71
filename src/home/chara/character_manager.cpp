// The home character's kinds: loading the puppet, the still and the moving still, and showing or
// hiding whichever is on the home.
#include "home/chara/character_manager.h"

#include "content/emote/emote_loader.h"
#include "content/tables/csv_loader.h"
#include "content/tables/motion_path_manager.h"
#include "content/tables/voice_path_manager.h"
#include "core/scene/scene_manager.h"
#include "core/ui/ui_base.h"
#include "data/characters/character_manager.h"
#include "data/dressup/dressup_set_manager.h"
#include "engine/assets/resources.h"
#include "engine/scene/instantiate.h"
#include "engine/step/time.h"
#include "home/ui/home_ui.h"
#include "net/response_cache.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::SceneHome::Character {
namespace {

using Network::MovieStillType;
using OrbisUtil::Emote::EmotePlayer;
using OrbisUtil::Emote::EmotePlayerBase;
using Util::Still::StillUtil;

constexpr std::string_view kHomeTag = "home";

struct Live {
  Weak<CharacterManager> instance;
};
Weak<CharacterManager>& Current() { return Global<Live>().instance; }

/// The dialog service outlives the home, so the still's loop keeps its card until it is unloaded.
Coroutine StartOnModalHost(engine::detail::StepBase step) {
  return TAVRO::Modal::ModalManager::StartCoroutineByInstance(std::move(step));
}

/// The still that a home left loaded goes with what only it used; on the table loader's host,
/// which outlives the home that started it.
Step UnloadLeftStill(std::string cardCode, int stillImageNo) {
  StillUtil::UnloadStillData(cardCode, stillImageNo);
  co_await Resources::UnloadUnusedAssets();
}

}  // namespace

COMPONENT(CharacterManager)

Ref<CharacterManager> CharacterManager::Instance() { return Current().Lock(); }

void CharacterManager::Awake() {
  BehaviourBase::Awake();
  if (!Current()) Current() = this;
  UIBase::SetButtonListener(button, {this, &CharacterManager::OnTap});
}

void CharacterManager::OnDestroy() {
  if (preStillCardCode) {
    std::exchange(animationLoop, {}).Stop();
    Loader::CSVLoader::StartCoroutineByInstance(
        UnloadLeftStill(*std::exchange(preStillCardCode, std::nullopt), stillImageNo));
  }
  StopStillLoops();
  if (Current().Lock() == this) Current() = {};
  BehaviourBase::OnDestroy();
}

bool CharacterManager::IsStill() {
  const auto self = Instance();
  return self && self->isStill;
}

bool CharacterManager::IsMovieStill() {
  const auto self = Instance();
  return self && self->isMovieStill;
}

int CharacterManager::CharacterId() {
  const auto self = Instance();
  return self ? self->characterId : -1;
}

void CharacterManager::EnableButton(bool enable) {
  if (const auto self = Instance()) self->button->gameObject()->SetActive(enable);
}

void CharacterManager::ButtonSubAction(Action<> action) {
  if (const auto self = Instance()) self->buttonSubAction = std::move(action);
}

std::string CharacterManager::CharacterName() {
  const auto self = Instance();
  // Named only once the character store knows him.
  if (!self || !Data::CharacterManager::GetById(self->characterId)) return "";
  const auto master = Network::ResponseCache::GetMasterCharacterFromId(self->characterId);
  return master ? master->title : "";
}

Step CharacterManager::LoadCharacter(int charaId, bool bActive) {
  if (const auto self = Instance()) co_await self->_LoadCharacter(charaId, bActive);
}

Step CharacterManager::SetStill(int charaId) {
  if (const auto self = Instance()) co_await self->_SetStill(charaId);
}

Step CharacterManager::LoadCharaStill(std::string cardCode, MovieStillType stillType, int charaId,
                                      std::string collectionCode) {
  if (const auto self = Instance())
    co_await self->_LoadCharaStill(std::move(cardCode), stillType, charaId,
                                   std::move(collectionCode));
}

Step CharacterManager::UnloadStillCharacter() {
  if (const auto self = Instance()) co_await self->_UnloadStillCharacter();
}

Step CharacterManager::PlayAppearCharacterProc(float fadeTime) {
  if (const auto self = Instance()) co_await self->_PlayAppearCharacterProc(fadeTime);
}

void CharacterManager::ActiveCharacter(bool active) {
  if (const auto self = Instance()) self->_ActiveCharacter(active);
}

void CharacterManager::UnloadCharacter() {
  const auto self = Instance();
  if (!self || !self->emotePlayer || !self->emotePlayer->initialized()) return;
  EmotePlayerBase::UnLoadEmoteCharacterData(self->emotePlayer);
  Emote::Loader::UnloadCharacter(self->characterId);
}

Ref<EmotePlayer> CharacterManager::MakePuppet() {
  if (!emotePlayer && emotePlayerTemplate)
    emotePlayer = Instantiate(emotePlayerTemplate, characterPos)->GetComponent<EmotePlayer>();
  return emotePlayer;
}

Step CharacterManager::_LoadCharacter(int charaId, bool bActive) {
  const Ref<EmotePlayer> player = MakePuppet();
  if (!player) co_return;
  isStill = false;
  isMovieStill = false;
  ShowPuppetLight(true);
  if (preStillCardCode) co_await _UnloadStillCharacter();
  lipLoop.Stop();
  moveStillObj->gameObject()->SetActive(false);
  ImageStillObj->gameObject()->SetActive(false);
  EmotePlayerBase::RefleshTimelines(player);
  // The title starts the voice and motion tables in the background and may hand over before
  // they are in: his first line would find nothing to say.
  co_await Voice::VoicePathManager::Load();
  co_await Voice::MotionPathManager::Load();
  const auto set = Data::DressupSetManager::GetData(charaId);
  co_await Emote::Loader::LoadCharacterByCollectionData(
      player, charaId, set ? set->CostumeCode() : "", std::string(kHomeTag));
  if (player->initialized()) {
    // On the floor: a puppet that does not fill its box stands at its foot.
    player->alignment = EmotePlayer::TransformAlignment::BOTTOM;
    EmotePlayerBase::SetDrawRenderTexture(player, true);
    // Through the texture only while he fades: drawn through it always, the home's frame took
    // 10.8 ms on average against 7.9 ms, and its slowest 36.6 ms against 25.7 ms, with the
    // software driver.
    player->SetTextureOnlyWhileFaded(true);
    EmotePlayerBase::SetRenderTextureSize(player, kRenderTextureSize, kRenderTextureSize);
  }
  co_await CSV::HomeCsvManager::LoadCharacterCsv(charaId);
  emoteLipsynch = EmotePlayerBase::SetLipSynchInfo(player, nullptr, nullptr);
  characterId = charaId;
  if (bActive) _ActiveCharacter(true);
}

Step CharacterManager::_SetStill(int charaId) {
  isMovieStill = false;
  ShowPuppetLight(false);
  if (preStillCardCode) co_await _UnloadStillCharacter();
  lipLoop.Stop();
  moveStillObj->gameObject()->SetActive(false);
  ImageStillObj->gameObject()->SetActive(false);
  isStill = true;
  characterId = charaId;
  // As for the puppet: the still's lines need the voice table.
  co_await Voice::VoicePathManager::Load();
  co_await CSV::HomeCsvManager::LoadCharacterCsv(charaId);
  UnloadCharacter();
}

Step CharacterManager::_LoadCharaStill(std::string cardCode, MovieStillType stillType, int charaId,
                                       std::string collectionCode) {
  isMovieStill = true;
  isStill = false;
  ShowPuppetLight(false);
  lipLoop.Stop();
  if (preStillCardCode != cardCode) {
    co_await _UnloadStillCharacter();
  } else {
    std::exchange(animationLoop, {}).Stop();
  }
  preStillCardCode = std::nullopt;
  const StillUtil::MovieStillPlan plan = StillUtil::PlanOf(stillType);
  co_await StillUtil::LoadStillDataCharaAndBGL(cardCode, moveStillObj, ImageStillObj, plan.imageNo,
                                               "", true, true, true);
  co_await CSV::HomeCsvManager::LoadCharacterMovieStillCsv(charaId, collectionCode);
  characterId = charaId;
  stillImageNo = plan.imageNo;
  lipLoop = StartCoroutine(StillLip());
  preStillCardCode = cardCode;
  UnloadCharacter();
  animationLoop = StartOnModalHost(MovieStillAnim(moveStillObj->StillChara(), plan.animes));
}

Step CharacterManager::_UnloadStillCharacter() {
  std::exchange(animationLoop, {}).Stop();
  // The number loaded, which is 1 for an "After" still; naming another would keep the pictures.
  if (preStillCardCode)
    StillUtil::UnloadStillData(*std::exchange(preStillCardCode, std::nullopt), stillImageNo);
  co_await Resources::UnloadUnusedAssets();
}

void CharacterManager::StopStillLoops() {
  std::exchange(lipLoop, {}).Stop();
  std::exchange(animationLoop, {}).Stop();
}

void CharacterManager::_ActiveCharacter(bool active) {
  if (emotePlayer) {
    isActiveCharacter = active;
    EmotePlayerBase::TweenAlpha(emotePlayer, active ? 1 : 0, 0, 0);
  }
  SetStillAlpha(active ? 1 : 0);
}

void CharacterManager::ShowPuppetLight(bool shown) {
  if (puppetLight) puppetLight->SetActive(shown);
}

void CharacterManager::SetStillAlpha(float alpha) {
  if (moveStillObj && moveStillObj->chara) moveStillObj->chara->tint.a = alpha;
  if (ImageStillObj && ImageStillObj->chara) ImageStillObj->chara->color.a = alpha;
}

Step CharacterManager::_PlayAppearCharacterProc(float fadeTime) {
  if (!preStillCardCode) {
    if (!emotePlayer) co_return;
    emotePlayer->gameObject()->SetActive(true);
    EmotePlayerBase::TweenAlpha(emotePlayer, 1, fadeTime, 0);
    // For the fade's length, not while the fade runs: the fade moves only while he is shown, and
    // an app opened over the home as he comes back hides him. Waited for, it would hold his start
    // reactions, and the input they give back, for as long as the app stays open.
    co_await Seconds(fadeTime);
    _ActiveCharacter(true);
    co_return;
  }
  for (float alpha = 0; alpha < 1; alpha += Time::deltaTime() / fadeTime) {
    SetStillAlpha(alpha);
    co_await NextFrame();
  }
  SetStillAlpha(1);
}

}  // namespace TAVRO::SceneHome::Character
