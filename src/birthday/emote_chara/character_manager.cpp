/*
 * Loads a puppet for each character of the birthday table and runs the endless turn-taking among
 * those that loaded. The expected order is LoadCharacter, then Init to bind the tap button, then
 * StartPlayCharaActionAndWords. Each turn plays a motion, lets BirthdayUI type the words while its
 * begin events play the voices, waits for a tap, and fades over to the next character. Taps and
 * suspension reach the running turn only through flags that it polls at its wait points.
 */
#include "birthday/emote_chara/character_manager.h"

#include <algorithm>

#include "birthday/emote_chara/chara_action_data_manager.h"
#include "birthday/ui/birthday_ui.h"
#include "content/emote/emote_loader.h"
#include "content/sound/se_player.h"
#include "content/sound/sound_manager.h"
#include "content/tables/motion_path_manager.h"
#include "core/scene/scene_manager.h"
#include "data/store_support.h"

namespace TAVRO::SceneBirthday::EmoteChara {
namespace {

using OrbisUtil::Emote::EmotePlayerBase;
using Type = EmotePlayerBase::TimelineType;
using UI::BirthdayUI;

// A weak reference, so registration does not keep the manager alive; Instance can be null, and the
// static entry points test for that.
Weak<CharacterManager>& Registered() { return Global<Weak<CharacterManager>>(); }

}  // namespace

COMPONENT(::TAVRO::SceneBirthday::EmoteChara::CharacterManager)

Ref<CharacterManager> CharacterManager::Instance() { return Registered().Lock(); }

void CharacterManager::Awake() {
  // The first manager to wake stays registered while it lives; a later one does not take its
  // place.
  if (!Registered().Lock()) Registered() = this;
}

void CharacterManager::OnDestroy() {
  // Only the registered manager clears the entry, so the end of another one leaves it standing.
  if (Registered().Lock().object() == this) Registered() = nullptr;
  BehaviourBase::OnDestroy();
}

Ref<CharacterManager::EmotePlayer> CharacterManager::PuppetOf(int charaId) const {
  const auto found = emotePlayers.find(charaId);
  return found == emotePlayers.end() ? nullptr : found->second;
}

Step CharacterManager::LoadCharacter() {
  if (const Ref<CharacterManager> manager = Instance()) co_await manager->LoadAll();
}

Step CharacterManager::LoadAll() {
  // A copy held by this step for as long as it waits: the wait below refers to it, and a rebuilt
  // table cannot change the number waited for.
  const std::vector<int> ids = CharaActionDataManager::CharaIDs();
  if (ids.empty() || !characterPrefab || !characterPos) co_return;
  for (const int id : ids) {
    const Ref<GameObject> copy = Instantiate(characterPrefab, characterPos);
    if (!copy->GetComponentInChildren<EmotePlayer>(true)) {
      Destroy(copy);
      // Failures count as ended too, or the wait below would never finish. With three ids and one
      // copy without a player, the count is 1 at once and reaches 3 when the other two end.
      ++loadEndCount;
      continue;
    }
    StartCoroutine(LoadStart(copy, id));
  }
  co_await Until([this, &ids] { return loadEndCount >= std::ssize(ids); });
  if (loadedCharaIDs.empty()) co_return;
  // Characters are listed in the order their loads ended, so the ascending order of turns is made
  // here.
  std::ranges::sort(loadedCharaIDs);
  shownPosition = 0;
  shownId = loadedCharaIDs.front();
  shownPlayer = PuppetOf(shownId);
  shownPlayer->gameObject()->SetActive(true);
}

Step CharacterManager::LoadStart(Ref<GameObject> copy, int id) {
  copy->SetActive(true);
  const Ref<EmotePlayer> player = copy->GetComponentInChildren<EmotePlayer>(true);
  co_await Emote::Loader::LoadCharacterByCollectionData(player, id);
  // The second loader is tried only when the first left the puppet uninitialized.
  if (player && !player->initialized())
    co_await Emote::Loader::LoadCharacter(player, id, 1, true, true, "");
  // Tested again after the waits, since the puppet or its copy may have been destroyed meanwhile.
  if (!player || !player->initialized()) {
    if (copy) Destroy(copy);
    ++loadEndCount;
    co_return;
  }
  player->alignment = EmotePlayer::TransformAlignment::BOTTOM;
  // Every character holds a picture of his own for the scene's life, made here, hidden or not;
  // a turn only changes which one is shown.
  EmotePlayerBase::SetDrawRenderTexture(player, true);
  EmotePlayerBase::SetRenderTextureSize(player, kRenderTextureSide, kRenderTextureSide);
  player->KeepRenderTexture();
  player->gameObject()->SetActive(false);
  emotePlayers[id] = player;
  lipSynchs[id] = EmotePlayerBase::SetLipSynchInfo(player, nullptr, nullptr);
  loadedCharaIDs.push_back(id);
  ++loadEndCount;
}

void CharacterManager::Init() {
  if (const Ref<CharacterManager> manager = Instance()) manager->Bind();
}

void CharacterManager::Bind() {
  UIBase::SetButtonListener(charaButton, {this, &CharacterManager::OnTapChara});
  BirthdayUI::SetIsTouch({this, &CharacterManager::IsTouch});
  // Until this is set, StartPlayCharaActionAndWords does nothing.
  isInitialized = true;
}

void CharacterManager::StartPlayCharaActionAndWords() {
  const Ref<CharacterManager> manager = Instance();
  if (!manager || !manager->isInitialized) return;
  manager->isStopCharaActionCoroutine = false;
  BirthdayUI::SetIsStopDrawMessageCoroutine(false);
  // One turn-taking for the scene's life: started once, then resumed where it waits.
  if (!manager->coPlayCharaActionAndWords.IsRunning())
    manager->coPlayCharaActionAndWords =
        manager->StartCoroutine(manager->_PlayCharaActionAndWords());
}

void CharacterManager::StopPlayCharaActionAndWords() {
  const Ref<CharacterManager> manager = Instance();
  if (!manager) return;
  Sound::Manager::StopVoice();
  Sound::Manager::StopAllSE();
  // The turn is not cancelled, only held: this flag stops it at its next wait point, and the one
  // below holds the typing in BirthdayUI. Starting again clears both.
  manager->isStopCharaActionCoroutine = true;
  BirthdayUI::SetIsStopDrawMessageCoroutine(true);
}

// A step cannot be paused from outside, so the turn holds at its wait points instead: a
// suspension that comes during a hand-over lets the fades end first, then holds.
Step CharacterManager::WhileSuspended() {
  co_await While([this] { return isStopCharaActionCoroutine; });
}

Step CharacterManager::_PlayCharaActionAndWords() {
  // With no character loaded the step ends at once, and a later start can launch it anew because
  // it no longer runs.
  while (!loadedCharaIDs.empty()) {
    const std::string motionKey = CharaActionDataManager::MotionSetID(shownId);
    co_await WhileSuspended();
    PlayEmoteCharaAnim(motionKey);
    const auto character = Data::CurrentMaster().GetCharacterFromId(shownId);
    co_await WhileSuspended();
    BirthdayUI::SetMessageBoxName(character ? character->title : "");
    const std::vector<Action<>> beginEvents = GetMsgBeginEvents(shownId);
    co_await WhileSuspended();
    BirthdayUI::SetMessageBoxText(CharaActionDataManager::Words(shownId));
    // Raised before the typing starts, because its end callback lowers it; raised afterwards, it
    // could overwrite an end already reported and leave the turn waiting.
    isPlayingMessage = true;
    co_await WhileSuspended();
    drawMessageProc.Stop();
    drawMessageProc = StartCoroutine(BirthdayUI::DrawMessageProc(
        true, beginEvents, nullptr, {this, [this] { isPlayingMessage = false; }}));
    co_await WhileSuspended();
    co_await While([this] { return isPlayingMessage; });
    co_await WaitAfterMessageEnd();
    co_await WhileSuspended();

    // Wraps round to the first: with three characters, position 2 gives (2 + 1) % 3 = 0. A single
    // character follows himself.
    shownPosition = (shownPosition + 1) % loadedCharaIDs.size();
    shownId = loadedCharaIDs[shownPosition];
    BirthdayUI::ResetMessages();
    StartCoroutine(BirthdayUI::PlayMessageBoxFadeOut());
    // During this fade shownId already names the next character while shownPlayer is still the old
    // puppet; the two agree again only after the line below.
    co_await FadeOutChara(shownPlayer, FadeTime);
    shownPlayer = PuppetOf(shownId);
    co_await FadeInChara(shownPlayer, FadeTime);
    co_await NextFrame();
  }
}

// Takes the paths by shownId and plays them on shownPlayer, so both must name the same character.
// Without paths the motion is skipped and the turn goes on with its words and voice.
void CharacterManager::PlayEmoteCharaAnim(const std::string& motionKey) {
  const auto paths = Voice::MotionPathManager::GetMotionPathFromCharaID(shownId, motionKey);
  if (!paths || !shownPlayer) return;
  EmotePlayerBase::PlayTimeLineByOrderType(shownPlayer, Type::FACIAL, paths->fecialPath);
  EmotePlayerBase::PlayTimeLineByOrderType(shownPlayer, Type::ACTION, paths->actionPath);
  EmotePlayerBase::PlayTimeLineByOrderType(shownPlayer, Type::POSTURE, paths->posturePath);
  EmotePlayerBase::PlayTimeLineByOrderType(shownPlayer, Type::CHANGED_ARM, paths->armPattern);
}

std::vector<Action<>> CharacterManager::GetMsgBeginEvents(int charaID) {
  std::vector<Action<>> events;
  for (const std::string& voice : CharaActionDataManager::VoicePath(charaID)) {
    // The voice path is captured by value, because the action runs long after the loop's string is
    // gone.
    events.push_back({this, [this, voice, charaID] {
                        Sound::Manager::StopVoice();
                        Sound::Manager::PlayVoice(voice, false);
                        OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(
                            SetLipSynch(this, charaID));
                      }});
  }
  return events;
}

// Static and handed its manager, as the scene manager's instance runs it: the manager can go while
// the voice loads, so it is tested again after the wait. Only then is the current voice source
// taken for the lips.
Step CharacterManager::SetLipSynch(Ref<CharacterManager> self, int charaID) {
  if (!self || !self->lipSynchs.contains(charaID)) co_return;
  co_await While([] { return Sound::Manager::IsLoadVoice(); });
  if (!self) co_return;
  const Ref<OrbisUtil::Emote::LipSyncControl> lips = self->lipSynchs[charaID];
  if (const Ref<AudioSource> voice = Sound::Manager::CurrentVoiceSource(); voice && lips)
    lips->audioSource = voice;
}

Step CharacterManager::FadeInChara(Ref<EmotePlayer> player, float fadeTime) {
  if (!player) co_return;
  player->gameObject()->SetActive(true);
  // Sets the puppet fully transparent at once, so that the tween below starts from 0 whatever
  // alpha was left.
  EmotePlayerBase::TweenAlpha(player, 0, 0, 0);
  EmotePlayerBase::TweenAlpha(player, 1, fadeTime, 0);
  co_await Seconds(fadeTime);
}

Step CharacterManager::FadeOutChara(Ref<EmotePlayer> player, float fadeTime) {
  if (!player) co_return;
  EmotePlayerBase::TweenAlpha(player, 0, fadeTime, 0);
  co_await Seconds(fadeTime);
  // Started without waiting, so the next character fades in while this one plays his idle motion
  // for three seconds unseen.
  StartCoroutine(FadeOutAfter(player));
}

Step CharacterManager::FadeOutAfter(Ref<EmotePlayer> player) {
  // By now the next character is shown: his idle motion is looked up, on this puppet.
  const auto paths =
      Voice::MotionPathManager::GetMotionPathFromCharaID(shownId, std::string(kIdleMotion));
  if (paths && player) {
    EmotePlayerBase::PlayTimeLineByOrderType(player, Type::FACIAL, paths->fecialPath);
    EmotePlayerBase::PlayTimeLineByOrderType(player, Type::ACTION, paths->actionPath);
    EmotePlayerBase::PlayTimeLineByOrderType(player, Type::POSTURE, paths->posturePath);
    EmotePlayerBase::PlayTimeLineByOrderType(player, Type::CHANGED_ARM, paths->armPattern);
  }
  co_await Seconds(kIdleSecondsBeforeHidden);
  // A quick tap can bring the turn round to this character again within those seconds: hiding
  // him then would leave the screen empty while he speaks.
  if (player && player != shownPlayer) player->gameObject()->SetActive(false);
}

Step CharacterManager::WaitAfterMessageEnd() {
  isWaitingForTap = true;
  co_await Until([this] { return isCharaTap_OnWaitAfterMessageEnd; });
  // The tap that ends the wait is used up here; left set, IsTouch would report it during the next
  // character's message.
  isCharaTap = false;
  isCharaTap_OnWaitAfterMessageEnd = false;
  isWaitingForTap = false;
}

void CharacterManager::OnTapChara() {
  Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Tap);
  isCharaTap = true;
  // A tap counts as moving on only if the turn is already waiting for it; an earlier one is left
  // for IsTouch.
  isCharaTap_OnWaitAfterMessageEnd = isWaitingForTap;
}

// Reports a tap made outside the wait once and clears it, so one tap cannot act twice on the
// message.
bool CharacterManager::IsTouch() {
  if (isWaitingForTap || !isCharaTap) return false;
  isCharaTap = false;
  return true;
}

}  // namespace TAVRO::SceneBirthday::EmoteChara
