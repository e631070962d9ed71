/*
 * Shows one character as a costumed puppet, a still or a moving still. Outside calls go through
 * instance(), a weak global reference, and do nothing or return a default such as -1 when no
 * character is alive. The Load...Proc functions record the chosen ids on it and hand a coroutine
 * to StartLoad, which stops the load before it, so the latest choice wins. A moving still also
 * leaves two steps running beside the load, one looping its animation and one moving its lips with
 * the voice, and these are stopped separately.
 */
#include "vestaire/character/character.h"

#include "content/emote/emote_loader.h"
#include "content/sound/sound_manager.h"
#include "content/tables/motion_path_manager.h"
#include "core/scene/scene_manager.h"
#include "data/cards/card_data_manager.h"
#include "engine/assets/resources.h"
#include "engine/scene/instantiate.h"
#include "home/csv/home_csv_manager.h"
#include "net/response_cache.h"
#include "ui_common/card/contacts_api_manager.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::SceneVestaire::Character {
namespace {

using Network::MovieStillType;
using OrbisUtil::Emote::EmotePlayerBase;
using SceneHome::CSV::HomeCsvManager;
using Util::Still::StillUtil;
using Kind = StillUtil::AnimationKind;

// Weak, so that the global does not keep a character alive after its scene has let go of it.
struct LiveCharacter {
  Weak<Character> instance;
};
Weak<Character>& Current() { return Global<LiveCharacter>().instance; }

// Gives 0 when the table has no row for the collection; the caller passes that on to PlanOf as a
// type like the others.
int MovieStillTypeOf(int collectionId) {
  const auto& rows = Network::ResponseCache::Tables().master_movie_still.list;
  const auto row = rows.Find([&](auto& entry) { return entry->collection_id == collectionId; });
  return row ? row->movie_still_type : 0;
}

}  // namespace

COMPONENT(Character)

Ref<Character> Character::instance() { return Current().Lock(); }

void Character::Awake() {
  BehaviourBase::Awake();
  // The first character to wake stays the current one while it lives; a second one does not
  // replace it.
  if (!Current()) Current() = this;
}

void Character::OnDestroy() {
  StopStillSteps();
  // Started on the scene manager because this object is being destroyed while the unload still has
  // to run. The exchange empties preCardCode, so the same still is not unloaded twice.
  OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(
      UnloadMovieStill(std::exchange(preCardCode, std::nullopt), movieStillImageNo));
  // Only the current character clears the reference; destroying another one must not unseat it.
  if (Current().Lock() == this) Current() = {};
  BehaviourBase::OnDestroy();
}

void Character::LoadCharacterProc(int charaId, int costumeId) {
  const auto self = instance();
  if (!self) return;
  self->characterId = charaId;
  self->costumeId = costumeId;
  self->bStill = false;
  self->StartLoad(self->_LoadCharacter());
}

void Character::LoadStillProc(int charaId, int stillId) {
  const auto self = instance();
  if (!self) return;
  self->characterId = charaId;
  self->movieStillId = stillId;
  self->bStill = true;
  SetActive(self->moveStillObj, false);
  SetActive(self->ImageStillObj, false);
  self->StartLoad(self->_LoadStill());
}

void Character::LoadMovieStillProc(int charaId, int stillId) {
  const auto self = instance();
  if (!self) return;
  self->characterId = charaId;
  self->movieStillId = stillId;
  self->bStill = false;
  self->StartLoad(self->_LoadMovieStill());
}

// A load still running is dropped: left to finish after a newer one, it would draw the older
// choice last. The still loader runs inside the moving still's load, so dropping that load stops
// it together with the loop, lip step and table load that would follow. A dropped still load is
// no longer loading.
void Character::StartLoad(Step step) {
  loadStep.Stop();
  bLoading = false;
  loadStep = StartCoroutine(std::move(step));
}

// Just records the choice without loading it. It takes effect when a puppet is next loaded without
// a new costume, as when LoadMovieStillProc gets id 0 and no puppet exists.
void Character::setCostumeId(int costumeId) {
  if (const auto self = instance()) self->costumeId = costumeId;
}

void Character::SetMotion(const std::string& motionID) {
  const auto self = instance();
  if (!self) return;
  const auto motion =
      Voice::MotionPathManager::GetMotionPathFromCharaID(self->characterId, motionID);
  if (!motion) return;
  using Timeline = EmotePlayerBase::TimelineType;
  EmotePlayerBase::PlayTimeLineByOrderType(self->player, Timeline::FACIAL, motion->fecialPath);
  EmotePlayerBase::PlayTimeLineByOrderType(self->player, Timeline::ACTION, motion->actionPath);
  EmotePlayerBase::PlayTimeLineByOrderType(self->player, Timeline::POSTURE, motion->posturePath);
  EmotePlayerBase::PlayTimeLineByOrderType(self->player, Timeline::CHANGED_ARM, motion->armPattern);
}

void Character::SetLipSynch() {
  if (const auto self = instance()) self->StartCoroutine(self->_SetLipSynch());
}

Step Character::_SetLipSynch() {
  // Until the new voice has loaded, the current source could still be that of an earlier one, and
  // the lips would follow the wrong sound.
  co_await While([] { return Sound::Manager::IsLoadVoice(); });
  const Ref<AudioSource> voice = Sound::Manager::CurrentVoiceSource();
  if (lipSynch && voice) lipSynch->audioSource = voice;
}

void Character::PlayScaleUp() {
  if (const auto self = instance()) self->StartCoroutine(self->PlayScaleUpProc());
}

void Character::PlayScaleDown() {
  if (const auto self = instance()) self->StartCoroutine(self->PlayScaleDownProc());
}

// The clip name is passed by value, because the coroutine keeps running after this call has
// returned.
Step Character::PlayScaleUpProc() { return PlayScaleProc(std::string(kScaleUpClip)); }
Step Character::PlayScaleDownProc() { return PlayScaleProc(std::string(kScaleDownClip)); }

// Our puppet has no physics that the zoom's movement could shake, so there is nothing to hold
// still while the clip plays.
Step Character::PlayScaleProc(std::string clip) {
  if (!animCharaScale) co_return;
  animCharaScale->Play(clip);
  const Ref<engine::Animation> anim = animCharaScale;
  co_await While([anim] { return anim && anim->isPlaying(); });
}

bool Character::IsLoading() {
  const auto self = instance();
  return self && self->bLoading;
}

int Character::charactorID() {
  const auto self = instance();
  return self ? self->characterId : -1;
}

int Character::costumeID() {
  const auto self = instance();
  return self ? self->costumeId : -1;
}

Ref<Character::EmotePlayer> Character::emotePlayer() {
  const auto self = instance();
  return self ? Ref<EmotePlayer>(self->player) : nullptr;
}

// The card the player holds for the still: his character card for card type 1, else his memory
// card; none without the collection or the card.
std::string Character::CardCodeOf(int collectionId) const {
  using Data::CardDataManager;
  const auto collection = Network::ResponseCache::GetMasterCollection(collectionId);
  if (!collection) return "";
  if (collection->CardType() == Network::CardType::Character) {
    const auto card = CardDataManager::GetCharaCardByCardID(collection->card_id);
    return card ? card->master().card_code : "";
  }
  const auto card = CardDataManager::GetMemoryCardByCardID(collection->card_id);
  return card ? card->master().card_code : "";
}

Character::MovieStillData Character::GetMovieStillData() {
  const auto self = instance();
  if (!self) return {};
  // With movieStillId 12 and bStill false this is a moving still. The same id set by LoadStillProc
  // is not, because bStill is true, and neither is a puppet, whose load resets the id to 0.
  MovieStillData data{.imageNo = self->movieStillImageNo,
                      .isMovieStill = self->movieStillId >= 1 && !self->bStill};
  data.cardCode = self->CardCodeOf(self->movieStillId);
  return data;
}

Step Character::MovieStillChangeImage(bool isImage) {
  const auto self = instance();
  if (!self || !self->moveStillObj || !self->ImageStillObj) co_return;
  // The image is loaded before the objects are switched, so the moving still stays in view until
  // its replacement is ready.
  if (isImage) {
    co_await StillUtil::LoadImageDataCharaAndBGL(
        self->CardCodeOf(self->movieStillId), self->ImageStillObj->chara, self->ImageStillObj->bgL,
        self->movieStillImageNo, "", {});
    if (!self) co_return;
  }
  SetActive(self->ImageStillObj, isImage);
  SetActive(self->moveStillObj, !isImage);
}

Step Character::_LoadCharacter() {
  const Ref<Character> self = this;
  // The puppet is made once and reused by later costume changes, until DestroyPuppet drops it for
  // a still.
  if (!player && puppetTemplate && parentCharacter) {
    const Ref<GameObject> clone = Instantiate(puppetTemplate, parentCharacter);
    if (!clone) co_return;
    clone->SetActive(true);
    player = clone->GetComponent<EmotePlayer>();
    lipSynch = EmotePlayerBase::SetLipSynchInfo(player, nullptr, nullptr);
  }
  if (player) co_await _LoadEmoteCharacter();
  // The character may have been destroyed during the wait, so it is checked again before its
  // members are used.
  if (!self) co_return;
  co_await HomeCsvManager::LoadCharacterCsv(characterId);
}

Step Character::_LoadEmoteCharacter() {
  const Ref<Character> self = this;
  SetActive(moveStillObj, false);
  SetActive(ImageStillObj, false);
  // From here on GetMovieStillData no longer reports a moving still.
  movieStillId = 0;
  // The old data goes before the costume is looked up, so an unknown costume ends the load with
  // the former one already unloaded.
  EmotePlayerBase::UnLoadEmoteCharacterData(player);
  EmotePlayerBase::RefleshTimelines(player);
  const auto costume = Network::ResponseCache::GetMasterCollection(costumeId);
  if (!costume) co_return;
  co_await Emote::Loader::LoadCharacterByCollectionData(player, characterId,
                                                        costume->collection_code, "");
  if (!self || !player) co_return;
  player->alignment = EmotePlayer::TransformAlignment::BOTTOM;
  EmotePlayerBase::SetDrawRenderTexture(player, true);
  EmotePlayerBase::SetRenderTextureSize(player, kRenderTextureSize, kRenderTextureSize);
}

// Both references are cleared along with the object: the empty player makes the next
// _LoadCharacter build a new puppet, and the empty lipSynch makes _SetLipSynch skip it.
void Character::DestroyPuppet() {
  if (!player) return;
  Destroy(player->gameObject());
  player = nullptr;
  lipSynch = nullptr;
}

// Once started, these steps run beside the load that began them, so stopping loadStep does not end
// them.
void Character::StopStillSteps() {
  std::exchange(StillAnimStep, {}).Stop();
  std::exchange(StillLipStep, {}).Stop();
}

// Draws no picture itself; it removes the puppet and loads the character's table, with bLoading
// set for as long as that takes.
Step Character::_LoadStill() {
  const Ref<Character> self = this;
  bLoading = true;
  DestroyPuppet();
  co_await HomeCsvManager::LoadCharacterCsv(characterId);
  if (self) bLoading = false;
}

Step Character::_LoadMovieStill() {
  const Ref<Character> self = this;
  bLoading = true;
  StopStillSteps();
  // The card code and image number still describe the previous still here. Both are passed by
  // value before the new load overwrites them further down.
  OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(
      UnloadMovieStill(std::exchange(preCardCode, std::nullopt), movieStillImageNo));
  // An id of 0 or less means going back to the puppet, which is built only if none is there; an
  // existing one is left as it is.
  if (movieStillId > 0) {
    const auto collection = Network::ResponseCache::GetMasterCollection(movieStillId);
    if (!collection) co_return;
    const std::string cardCode = collection->GetCardCode();
    const StillUtil::MovieStillPlan plan =
        StillUtil::PlanOf(static_cast<MovieStillType>(MovieStillTypeOf(movieStillId)));
    {
      // The overlay lasts just for this block, so it covers the loading of the still but not the
      // table load after it.
      const SceneContacts::SimpleLoadingScope overlay;
      co_await StillUtil::LoadStillDataCharaAndBGL(cardCode, moveStillObj, ImageStillObj,
                                                   plan.imageNo, "", true, true, true);
      if (!self) co_return;
      // Removed only once the still has loaded, so the puppet is not taken away while there is
      // nothing to replace it.
      DestroyPuppet();
    }
    if (moveStillObj && moveStillObj->chara) {
      StillAnimStep = ::TAVRO::Modal::ModalManager::StartCoroutineByInstance(
          StillUtil::SetLoopAnimation(moveStillObj->chara, plan.animes));
      StillLipStep = StartCoroutine(StillLip());
    }
    // Set together and only after a finished load, since the next unload uses them as a pair to
    // find what to release.
    movieStillImageNo = plan.imageNo;
    preCardCode = cardCode;
    co_await HomeCsvManager::LoadCharacterCsv(characterId);
  } else if (!player) {
    // Kept as the running load, so that a newer choice drops it as it drops this one.
    loadStep = StartCoroutine(_LoadCharacter());
  }
  if (self) bLoading = false;
}

// Follows the voice by its changes: lipPlaying remembers what was last set, so a voice lasting 100
// frames starts the looping lip animation once, and the first silent frame empties the track once.
// Restarting it in each frame would hold it at its beginning. The loop ends when the skeleton is
// gone or inactive.
Step Character::StillLip() {
  const Ref<Util::Still::StillSkeleton> chara = moveStillObj->chara;
  const int lipTrack = StillUtil::GetTrack(Kind::Lip);
  bool lipPlaying = false;
  while (chara && chara->gameObject()->activeInHierarchy()) {
    const bool playing = Sound::Manager::isPlayVoice();
    // Without a voice source the track is emptied whatever lipPlaying says, so the mouth does not
    // go on moving after the source has vanished.
    if (!Sound::Manager::CurrentVoiceSource()) {
      StillUtil::SetEmptyAnimation(chara, lipTrack, 0);
      lipPlaying = false;
    } else if (playing && !lipPlaying) {
      StillUtil::SetAnimation(chara, Kind::Lip, true);
      lipPlaying = true;
    } else if (!playing && lipPlaying) {
      StillUtil::SetEmptyAnimation(chara, lipTrack, 0);
      lipPlaying = false;
    }
    co_await NextFrame();
  }
}

// An empty code means no moving still was loaded, and nothing is done. Otherwise the still's data
// is released first, because UnloadUnusedAssets frees only what is no longer referenced.
Step Character::UnloadMovieStill(std::optional<std::string> cardCode, int imageNo) {
  if (!cardCode) co_return;
  StillUtil::UnloadStillData(*cardCode, imageNo);
  co_await Resources::UnloadUnusedAssets();
}

}  // namespace TAVRO::SceneVestaire::Character
