/*
 * Loads the characters, props and effects of a date, keeps them by string id and passes commands
 * on to them. Characters come in through Load, which On and ChangeOn call first; later calls look
 * the character up with Get and do nothing for an id that is not loaded. Without models a
 * character is a bare object that can only speak, and no props are made. When a room image
 * controller is set, characters also hold numbered booths, and showing, speaking, swapping and
 * leaving keep the booths in step. Methods that wait hold a Ref to the manager and check it
 * afterwards, because it may be gone by then.
 */
#include "room_date/chara/character_manager.h"

#include <algorithm>

#include "content/localize/localize_manager.h"
#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/assets/resources.h"
#include "platform/analytics/event_manager.h"
#include "room_date/engine/coroutine_manager.h"
#include "room_date/video/room_image_controller.h"
#include "scenario/script/script_args.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::RoomDate {
namespace {

constexpr std::string_view kModelPath = "Models/Chara/";
/// Characters from this number on come in the other outfit.
constexpr int kFirstOtherOutfit = 8;
constexpr float kMotionCrossFade = 0.5f;
// Seconds a character that was already showing stays hidden before it appears again with the
// effect.
constexpr float kAppearanceHide = 0.2f;
// Seconds the characters stay visible under their exit effects before they are hidden.
constexpr float kExitHide = 0.15f;

// Id "7" gives Models/Chara/ch007_0003 and "12" gives Models/Chara/ch012_0001. An id that is not a
// number counts as 0.
std::string ModelName(const std::string& id) {
  const int number = Adv::ParseInt(id).value_or(0);
  return fmt::format("{}ch{:03}_{}", kModelPath, number,
                     number < kFirstOtherOutfit ? "0003" : "0001");
}

/// What a switch-on leaves unused goes at once; there is no collector to run after it.
Step ReleaseUnused() { co_await Resources::UnloadUnusedAssets(); }

// One effect is kept for each pair of name and id. The key does not tell a character from a prop,
// so the two share an entry when their ids are equal.
std::string FxKey(const std::string& fxName, const std::string& id) { return fxName + "--" + id; }

// Empty entries of the list are skipped, the first match wins, and an unknown name gives null.
Ref<GameObject> NamedTemplate(const std::vector<Ref<GameObject>>& templates,
                              const std::string& name) {
  const auto found = std::ranges::find_if(templates, [&](auto& t) { return t && t->name == name; });
  return found != templates.end() ? *found : nullptr;
}

// A name found in both folders is taken from Common, the same order the characters' motions use.
Shared<const AnimationClip> FindPropMotion(const std::string& name) {
  if (auto clip = AnimationClip::TryFind("Models/Motion/Common/" + name)) return clip;
  return AnimationClip::TryFind("Models/Motion/Emote/" + name);
}

}  // namespace

COMPONENT(RoomDate::CharacterManager)

void CharacterManager::ResetObj() {
  // Characters are not touched here; RemoveAll takes those.
  for (const auto& [id, prop] : probObjs) {
    if (prop) Destroy(prop);
  }
  probObjs.clear();
  for (const auto& [key, effect] : fxObj) {
    if (effect) Destroy(effect);
  }
  fxObj.clear();
}

// Goes by loadOrder, so callers meet the characters in the order they were loaded, and leaves out
// the ones whose object is gone.
std::vector<Ref<RoomDateCharacterController>> CharacterManager::GetAll() const {
  std::vector<Ref<RoomDateCharacterController>> all;
  for (const std::string& id : loadOrder) {
    if (const auto chara = Get(id)) all.push_back(chara);
  }
  return all;
}

Ref<RoomDateCharacterController> CharacterManager::Get(const std::string& id) const {
  const auto found = characterObjs.find(id);
  return found != characterObjs.end() ? found->second : nullptr;
}

// A position outside the list falls back to the first place: with three places, both 5 and -1 give
// places[0]. Null therefore means an empty list or an empty entry, and a caller that must tell a
// real position from the fallback has to compare with the list's size itself.
Ref<Transform> CharacterManager::Place(const std::vector<Ref<Transform>>& places,
                                       int displayPos) const {
  if (places.empty()) return nullptr;
  return displayPos >= 0 && displayPos < static_cast<int>(places.size()) ? places[displayPos]
                                                                         : places[0];
}

// loadedAct runs only when a model has just been made, not for a character without a model, one
// already loaded or one that failed to load.
Step CharacterManager::Load(std::string id, Record data, Action<> loadedAct) {
  if (!isModel) {
    if (Get(id)) co_return;
    const Ref<GameObject> holder = GameObject::Create("Chara" + id, transform());
    const Ref<RoomDateCharacterController> chara =
        holder->AddComponent<RoomDateCharacterController>();
    // Has to be set before Init, which otherwise searches the object for a face, an animator and
    // bones.
    chara->isNoModel = true;
    chara->Init(data);
    characterObjs[id] = chara;
    loadOrder.push_back(id);
    co_return;
  }
  const int pos = data ? data->displayPos : 0;
  const Ref<Transform> parent = Place(charaRoot, pos);
  const Ref<Transform> place = Place(charaPoses, pos);
  if (!parent) co_return;
  // A character already loaded only gets the new record. It stays where it stands, even when the
  // record names another position.
  if (const Ref<RoomDateCharacterController> loaded = Get(id)) {
    loaded->SetData(data);
    co_return;
  }
  Ref<GameObject> model;
  try {
    model = Resources::Load<GameObject>(ModelName(id));
  } catch (const FileError& error) {
    ReportDamagedModel(error.what());
    co_return;
  }
  if (!model) co_return;
  const Ref<GameObject> made = Instantiate(model, parent);
  made->name = model->name;
  Ref<RoomDateCharacterController> chara = made->GetComponent<RoomDateCharacterController>();
  if (!chara) chara = made->AddComponent<RoomDateCharacterController>();
  chara->Init(data);
  // Without a pose the model stays where it was created under its parent.
  if (place) {
    made->transform()->SetPosition(place->position());
    made->transform()->SetRotation(place->rotation());
  }
  characterObjs[id] = chara;
  loadOrder.push_back(id);
  // Comes after the placing, so that the springs start at rest in the new spot and do not swing
  // from the jump.
  chara->ResetBoneCloth();
  // The count already includes this character: the first one loaded takes target 0, the second
  // target 1, and those beyond the list get none.
  const size_t loadedCount = characterObjs.size();
  if (isLookAt && loadedCount - 1 < LooKAtTarget.size()) {
    chara->LookAtSetTarget(LooKAtTarget[loadedCount - 1]);
  }
  if (loadedAct) loadedAct();
  // With three poses, position 3 has no pose of its own and was given the first one by Place, so
  // the character is hidden instead of standing inside another.
  if (roomImageController && pos >= static_cast<int>(charaPoses.size())) chara->Out();
}

// Several models can fail in one date, but only the first failure is logged and opens the dialog;
// the flag holds back the rest.
void CharacterManager::ReportDamagedModel(const std::string& damage) {
  if (isModelFailed) return;
  isModelFailed = true;
  ::TAVRO::Util::Ad::Event::Manager::CrashlyticsLog(
      fmt::format("[CharacterManager.Load] the model will not load: {}", damage));
  using Localize::LocalizeManager;
  ::TAVRO::Modal::ModalManager::Open1ButtonM(
      "", Format(LocalizeManager::Get("ROOMDATE_MODEL_ERROR_TEXT"), damage),
      LocalizeManager::Get("ROOMDATE_MODEL_ERROR_LEAVE"), {this, [this] {
                                                             if (modelFailedAct) modelFailedAct();
                                                           }});
}

Step CharacterManager::On(std::string id, Record data, Action<> loadedAct) {
  const Ref<CharacterManager> self = this;
  // Read before Load, which may create the character or hide it. Only one that was already on
  // screen needs to vanish first to make a new arrival visible.
  const Ref<RoomDateCharacterController> before = Get(id);
  const bool wasVisible = before && before->gameObject()->activeSelf();
  co_await Load(id, data, loadedAct);
  if (!self) co_return;
  co_await ReleaseUnused();
  if (!self) co_return;
  // Looked up again because Load may just have made it; null here means the load failed.
  const Ref<RoomDateCharacterController> chara = Get(id);
  if (!chara) co_return;
  isCharaChangeAfter = false;
  if (isAppearanceFx && wasVisible) {
    chara->Out();
    co_await Seconds(kAppearanceHide);
    if (!self || !chara) co_return;
  }
  // The booth's image is in place before the character shows. A position past the last pose, or a
  // missing record, leaves the character's visibility as it is.
  if (roomImageController) {
    co_await roomImageController->ImageAdd(id, data ? data->bgId : "");
    if (!self || !chara) co_return;
    if (data && data->displayPos < static_cast<int>(charaPoses.size())) chara->In();
  } else {
    chara->In();
  }
  // Started but not awaited, so On ends while the effect still plays.
  if (isAppearanceFx) AppearanceFX(id);
}

// Loads a character in advance without showing it. Out runs inside Load's callback, ahead of the
// caller's own, so the caller finds the model hidden and the record's isIn turned back to false.
Step CharacterManager::ChangeOn(int id, Action<> loadedAct) {
  auto record = MakeShared<Data::Character::Data>();
  record->id = std::to_string(id);
  record->isIn = true;
  const std::string key = record->id;
  const Ref<CharacterManager> self = this;
  co_await Load(key, record, {this, [this, key, loadedAct] {
                                if (const auto chara = Get(key)) chara->Out();
                                if (loadedAct) loadedAct();
                              }});
  if (self) co_await ReleaseUnused();
}

Step CharacterManager::Off(std::string id) {
  const Ref<CharacterManager> self = this;
  const Ref<RoomDateCharacterController> chara = Get(id);
  if (chara) chara->Out();
  if (!roomImageController) co_return;
  // Walk the leaving caller back to the last booth. A swap does nothing when either id is not
  // loaded, or when the leaving one holds no booth, and then the same caller is named behind it
  // for ever: the frame would never end. Stop as soon as a swap does not move it back.
  for (std::string behind = roomImageController->GetBehindRoomChara(id); !behind.empty();
       behind = roomImageController->GetBehindRoomChara(id)) {
    // Taken before the swap to measure progress: going from booth 1 to 2 continues the walk, while
    // still being at 1 ends it.
    const int booth = roomImageController->GetRoomId(id);
    CharaChange(id, behind);
    if (roomImageController->GetRoomId(id) <= booth) break;
  }
  // The image is removed only after the walk, when the character has been moved as far back as it
  // can go.
  co_await roomImageController->ImageRemove(id);
}

// The characters stay loaded, so On can show them again without reading their models.
Step CharacterManager::OffAll(bool /*bImmediate*/) {
  for (const auto& chara : GetAll()) chara->Out();
  co_return;
}

// Starts the exit effects of all characters that are in, hides those characters shortly after, and
// ends when the last effect has finished. The effects hang beside the character, under its parent,
// so hiding the character does not cut them off.
Step CharacterManager::ExitAll() {
  const Ref<CharacterManager> self = this;
  std::vector<Coroutine> exits;
  for (const std::string& id : loadOrder) {
    const Ref<RoomDateCharacterController> chara = Get(id);
    if (chara && chara->CharaData() && chara->CharaData()->isIn) {
      exits.push_back(StartCoroutine(ExitFX(id)));
    }
  }
  co_await Seconds(kExitHide);
  if (!self) co_return;
  // isIn is asked again because a character may have left or arrived during the wait.
  for (const auto& chara : GetAll()) {
    if (chara->CharaData() && chara->CharaData()->isIn) chara->Out();
  }
  // The effects run side by side, so waiting for them in turn takes as long as the longest one,
  // not their sum.
  for (const Coroutine& exit : exits) {
    while (exit.IsRunning()) co_await NextFrame();
  }
}

// This effect hangs under the character's own fxRoot and so moves with it, unlike the exit effect.
void CharacterManager::AppearanceFX(const std::string& id) {
  if (const auto chara = Get(id); chara && appearanceFxPrefab) {
    RoomDateCoroutineManager::Run(chara->CreateFxAppearance(appearanceFxPrefab));
  }
}

// The id is taken by value: the step lives on over several frames, while ExitAll passes a
// reference into loadOrder, which RemoveAll may clear meanwhile.
Step CharacterManager::ExitFX(std::string id) {
  if (const auto chara = Get(id); chara && exitFxPrefab) {
    co_await chara->CreateFxExit(exitFxPrefab);
  }
}

// The map and loadOrder must be emptied together, since GetAll walks one and looks up in the
// other.
void CharacterManager::RemoveAll() {
  for (const auto& [id, chara] : characterObjs) {
    if (chara) Destroy(chara->gameObject());
  }
  characterObjs.clear();
  loadOrder.clear();
}

// Moves the body only; the parent and the record's displayPos stay as they were.
void CharacterManager::Pos(const std::string& id, int displayPos) {
  const Ref<RoomDateCharacterController> chara = Get(id);
  const Ref<Transform> place = Place(charaPoses, displayPos);
  if (!chara || !place) return;
  chara->transform()->SetPosition(place->position());
  chara->transform()->SetRotation(place->rotation());
}

Step CharacterManager::CreateFX(std::string fxName, bool isChara, std::string id,
                                std::string route) {
  const Ref<GameObject> templ = NamedTemplate(fxPrefab, fxName);
  if (!templ) co_return;
  Ref<Transform> parent;
  if (isChara) {
    if (const auto chara = Get(id)) parent = chara->transform();
  } else if (const auto prop = probObjs.find(id); prop != probObjs.end() && prop->second) {
    parent = prop->second->transform();
  }
  if (!parent) co_return;
  // An empty route means the root of the character or prop. A route that leads to no child makes
  // no effect.
  if (!route.empty()) parent = parent->Find(route);
  if (!parent) co_return;
  const std::string key = FxKey(fxName, id);
  // The entry is overwritten below, and DestroyFX could no longer reach the old effect if it were
  // left standing.
  if (const auto old = fxObj.find(key); old != fxObj.end() && old->second) Destroy(old->second);
  const Ref<GameObject> effect = Instantiate(templ, parent);
  // Drops the template's own offset, turn and scale, so the effect sits exactly on its parent.
  effect->transform()->SetLocalPosition(Vec3(0));
  effect->transform()->SetLocalRotation(Quat(1, 0, 0, 0));
  effect->transform()->localScale = Vec3(1);
  fxObj[key] = effect;
}

void CharacterManager::DestroyFX(const std::string& fxName, const std::string& id) {
  const auto found = fxObj.find(FxKey(fxName, id));
  if (found == fxObj.end()) return;
  if (found->second) Destroy(found->second);
  fxObj.erase(found);
}

Step CharacterManager::BgChange(std::string id, std::string BgId, float fadeTime) {
  const Ref<CharacterManager> self = this;
  const Ref<RoomDateCharacterController> chara = Get(id);
  if (!roomImageController || !chara) co_return;
  // Read before Out, so that a character hidden before the change is not revealed after it.
  const bool wasShown = chara->gameObject()->activeSelf();
  if (fadeTime > 0) {
    chara->Out();
    if (chara->CharaData()) chara->CharaData()->bgId = BgId;
  }
  co_await roomImageController->BgChange(id, BgId, fadeTime);
  if (self && chara && fadeTime > 0 && wasShown) chara->In();
}

void CharacterManager::PlayMotion(const std::string& id, const std::string& motionName) {
  const Ref<RoomDateCharacterController> chara = Get(id);
  if (!chara || motionName.empty()) return;
  const auto& record = chara->CharaData();
  if (record) record->motionName = motionName;
  // The controller sets isFirstMotionEnd once a motion has run its full length. Until then motions
  // start with no blend, including a second one that cuts the first short; after that they blend
  // over half a second.
  chara->PlayMotion(motionName, record && record->isFirstMotionEnd ? kMotionCrossFade : 0);
}

bool CharacterManager::IsMotion(const std::string& id) const {
  const auto chara = Get(id);
  return chara && chara->IsPlayMotion();
}

// Freezes the body on the motion's first frame. It does not count as playing, so IsMotion is not
// turned on by it.
void CharacterManager::PreMotion(const std::string& id, const std::string& motionName) {
  if (const auto chara = Get(id); chara && !motionName.empty()) chara->PreMotion(motionName);
}

// Lets the body run for one frame at a tenth of its pace, then stops it again.
Step CharacterManager::PreMotionMove(std::string id) {
  if (const auto chara = Get(id)) co_await chara->PreMotionMove();
}

// Characters are paused through their animator's speed. Props are stopped outright, so their time
// has to be kept here.
void CharacterManager::MotionPause(bool isPause) {
  for (const auto& chara : GetAll()) chara->MotionPause(isPause);
  for (const auto& [id, prop] : probObjs) {
    const Ref<Animation> player = prop ? prop->GetComponent<Animation>() : nullptr;
    const Ref<AnimationState> state = player ? player->DefaultState() : nullptr;
    if (!state) continue;
    if (isPause) {
      // Noted while the clip still plays; a prop stopped at 1.2 seconds is started anew on resume
      // and set back to 1.2.
      probAnimTime[id] = state->time;
      player->Stop();
    } else if (const auto saved = probAnimTime.find(id); saved != probAnimTime.end()) {
      player->Play(state->name);
      if (const Ref<AnimationState> playing = player->DefaultState()) playing->time = saved->second;
    }
  }
}

// Swaps the speaker with the first listed character that is loaded and silent, and makes one swap
// at most. When all of them are speaking, the speaker stays where it is.
void CharacterManager::FollowSpeaker(const std::string& id) {
  if (!roomImageController) return;
  for (const std::string& other : roomImageController->GetRoomChangeCharaByVoice(id)) {
    if (Get(other) && !IsVoice(other)) {
      CharaChange(id, other);
      return;
    }
  }
}

void CharacterManager::PlayVoice(const std::string& id, const std::string& voiceId, int cmdId) {
  const Ref<RoomDateCharacterController> chara = Get(id);
  if (!chara) return;
  FollowSpeaker(id);
  // The channel must be chosen before PlayVoice, which plays on whatever channel the character
  // holds.
  chara->SetVoiceSourceNo(DateVoices::FreeChannel());
  chara->PlayVoice(voiceId);
  if (roomImageController) StartCoroutine(ImageTalk(id, cmdId));
}

// Starts no sound of its own. The voice of id1 must already be playing, since its channel and
// playback are copied as they are now; a later line of id1 is not picked up by id2.
void CharacterManager::PlayVoiceNoSync(const std::string& id1, const std::string& id2, int cmdId) {
  const Ref<RoomDateCharacterController> speaker = Get(id1);
  const Ref<RoomDateCharacterController> follower = Get(id2);
  if (!speaker || !follower) return;
  FollowSpeaker(id2);
  // The follower's mouth reads the speaker's channel, and its voice ends with the speaker's.
  follower->SetVoiceSourceNo(speaker->GetVoiceSourceNo());
  follower->SetVoicePlayback(speaker->GetVoicePlayback());
  if (roomImageController) StartCoroutine(ImageTalk(id2, cmdId));
}

// Start it only with a room image controller, which is used here before any check. IsVoice asks
// about the voice the character holds now, so when a new line replaces an old one, both steps wait
// for the new one to end, each then closing its own cmdId.
Step CharacterManager::ImageTalk(std::string id, int cmdId) {
  const Ref<CharacterManager> self = this;
  roomImageController->ImageTalkSet(id, true, cmdId);
  co_await NextFrame();
  while (self && IsVoice(id)) co_await NextFrame();
  if (self && roomImageController) roomImageController->ImageTalkSet(id, false, cmdId);
}

bool CharacterManager::IsVoice(const std::string& id) const {
  const auto chara = Get(id);
  return chara && chara->IsVoice();
}

void CharacterManager::PlayFaceMotion(const std::string& id, int facialId) {
  const Ref<RoomDateCharacterController> chara = Get(id);
  if (!chara || !chara->CharaData()) return;
  chara->CharaData()->faicalId = facialId;
  chara->FacialChange(facialId);
  // While lip sync runs, the blend of faces leaves the mouth shapes alone. Stopping it lets the
  // mouth take on the new face.
  chara->LipSyncStop();
}

void CharacterManager::StartAutoLipSync(const std::string& id) {
  if (const auto chara = Get(id)) chara->LipSyncStart();
}

void CharacterManager::endAutoLipSync(const std::string& id) {
  if (const auto chara = Get(id)) chara->LipSyncStop();
}

// The flap ends itself at the first frame without a voice, so the voice has to be started before
// this call.
void CharacterManager::StartLipSyncNoLink(const std::string& id) {
  if (const auto chara = Get(id)) RoomDateCoroutineManager::Run(chara->LipSyncNotSyncVoice());
}

void CharacterManager::CharaChange(const std::string& id1, const std::string& id2) {
  const Ref<RoomDateCharacterController> one = Get(id1);
  const Ref<RoomDateCharacterController> two = Get(id2);
  if (!one || !two) return;
  struct Spot {
    Ref<Transform> parent;
    Vec3 position;
    Quat rotation;
    Ref<Transform> target;
    bool shown;
    int displayPos;
  };
  const auto spotOf = [](const Ref<RoomDateCharacterController>& chara) {
    const Ref<Transform> at = chara->transform();
    return Spot{at->parent(),
                at->position(),
                at->rotation(),
                chara->LookAtGetTarget(),
                chara->gameObject()->activeSelf(),
                chara->CharaData() ? chara->CharaData()->displayPos : 0};
  };
  // Both spots are copied before anything moves; otherwise the second character would be sent to
  // where the first had just gone.
  const Spot first = spotOf(one);
  const Spot second = spotOf(two);
  if (roomImageController) {
    // Comes before the moves because moveTo asks for the booth each character holds after the
    // exchange.
    roomImageController->RoomDataChange(id1, id2);
    for (const auto& chara : {one, two}) {
      if (chara->CharaData())
        roomImageController->BgChange(chara->CharaData()->id, chara->CharaData()->bgId);
    }
  }
  // Visibility and displayPos belong to the spot, not to the character: when a shown A swaps with
  // a hidden B, A ends hidden and B shown. The parent is set first, so that the position and
  // rotation that follow hold under the new parent.
  const auto moveTo = [&](const Ref<RoomDateCharacterController>& chara, const std::string& id,
                          const Spot& spot, bool otherLooks) {
    chara->transform()->SetParent(spot.parent);
    chara->transform()->SetPosition(spot.position);
    chara->transform()->SetRotation(spot.rotation);
    if (spot.shown) {
      chara->In();
    } else {
      chara->Out();
    }
    if (chara->CharaData()) chara->CharaData()->displayPos = spot.displayPos;
    // When the other character has a look-at control, its target is taken over with the spot.
    // Otherwise the target comes from the booth number, which counts from 1: booth 1 looks at
    // entry 0, and a number outside the list changes nothing.
    if (otherLooks) {
      chara->LookAtSetTarget(spot.target);
    } else if (isLookAt && roomImageController) {
      const int booth = roomImageController->GetRoomId(id);
      if (booth >= 1 && booth <= static_cast<int>(LooKAtTarget.size())) {
        chara->LookAtSetTarget(LooKAtTarget[booth - 1]);
      }
    }
  };
  moveTo(one, id1, second, two->isLookAt());
  moveTo(two, id2, first, one->isLookAt());
}

// An id is loaded once; a second call with another posId leaves the prop where it is.
Step CharacterManager::ProbLoad(std::string id, int posId) {
  if (!isModel || probObjs.contains(id)) co_return;
  const Ref<Transform> parent = Place(charaRoot, posId);
  const Ref<Transform> place = Place(charaPoses, posId);
  const Ref<GameObject> templ = NamedTemplate(probPrefab, id);
  if (!parent || !templ) co_return;
  const Ref<GameObject> prop = Instantiate(templ, parent);
  if (place) {
    prop->transform()->SetPosition(place->position());
    prop->transform()->SetRotation(place->rotation());
  }
  // A loaded prop stays hidden until ProbOn or ProbMotion shows it.
  prop->SetActive(false);
  probObjs[id] = prop;
}

Step CharacterManager::ProbOn(std::string id, int posId) {
  const Ref<CharacterManager> self = this;
  if (!isModel) co_return;
  co_await ProbLoad(id, posId);
  if (!self) co_return;
  co_await ReleaseUnused();
  if (!self) co_return;
  // Looked up after the waits, since the template may be missing or ResetObj may have cleared the
  // props meanwhile.
  if (const auto prop = probObjs.find(id); prop != probObjs.end() && prop->second) {
    prop->second->SetActive(true);
  }
}

// The prop stays in the map, so a later ProbOn shows it again without creating it anew.
Step CharacterManager::ProbOff(std::string id) {
  if (const auto prop = probObjs.find(id); isModel && prop != probObjs.end() && prop->second) {
    prop->second->SetActive(false);
  }
  co_return;
}

void CharacterManager::ProbMotion(const std::string& id, const std::string& motionId) {
  const auto found = probObjs.find(id);
  if (!isModel || found == probObjs.end() || !found->second) return;
  const Ref<GameObject> prop = found->second;
  // The prop is shown even when the motion is not found.
  prop->SetActive(true);
  const Shared<const AnimationClip> clip = FindPropMotion(motionId);
  if (!clip) return;
  Ref<Animation> player = prop->GetComponent<Animation>();
  if (!player) player = prop->AddComponent<Animation>();
  // A clip is registered under its motion id the first time and reused when the motion is
  // repeated.
  if (!player->State(motionId)) player->AddClip(clip, motionId);
  // The playing clip is the default even when registered before, so a pause resumes what plays.
  player->defaultClip = motionId;
  player->Play(motionId);
}

Step CharacterManager::Stamp(std::string id, std::string image) {
  if (roomImageController && Get(id)) roomImageController->StampSet(id, image);
  co_return;
}

}  // namespace TAVRO::RoomDate
