/*
 * Builds the touched character's puppet with its mouth movement and body colliders, then turns
 * input records into graded reactions. Initialize is a coroutine: it reads the preference table,
 * makes a hidden puppet, loads its data, attaches the colliders, hands them to TouchManager and
 * shows the puppet last. From then on ReAction asks ReActionSystem for an answer, plays its
 * motions, effect and sound, and returns lines and points to the caller. The message box's typing
 * state drives the mouth. The character and its loader are found through shared weak references,
 * set in Awake and cleared in OnDestroy.
 */
#include "touch/character/touch_character.h"

#include "content/emote/emote_loader.h"
#include "content/tables/motion_path_manager.h"
#include "content/tables/voice_path_manager.h"
#include "data/dressup/dressup_set_manager.h"
#include "data/save/save_data.h"
#include "engine/assets/resources.h"
#include "engine/base/strings.h"
#include "net/response_cache.h"
#include "touch/character/collider/collider_control.h"
#include "touch/input/touch_manager.h"
#include "touch/reaction/all_csv_load.h"
#include "touch/reaction/reaction_system.h"
#include "touch/scene/scene_touch.h"
#include "touch/suggestion/api_manager.h"
#include "touch/suggestion/suggestion_data_manager.h"
#include "touch/system/touch_sound_system.h"
#include "touch/system/touch_system.h"
#include "touch/ui/touch_ui.h"
#include "ui_common/text/message_utility.h"

namespace TAVRO::SceneTouch::Character {
namespace {

using Collider::ColliderControl;
using OrbisUtil::Emote::EmotePlayer;
using ReAction::ReActionSystem;
using Util::Sound::SeId;

constexpr std::string_view kPuppetName = "TouchCharacter";
constexpr std::string_view kTag = "touch";
constexpr std::string_view kDummyWords = "Dummy";
constexpr int kMotionLabels = 4;

// The first object of each kind to wake holds its slot until it is destroyed. The references are
// weak, so a slot does not keep its object alive.
struct Instances {
  Weak<TouchCharacter> character;
  Weak<TouchLoader> loader;
};
Instances& CharacterLive() { return Global<Instances>(); }

// GOOD and NORMAL share one sound. NONE falls to Invalid, but ReAction returns before it would ask
// for that.
SeId SoundOf(ReactionResult result) {
  switch (result) {
    case ReactionResult::VERYGOOD:
      return SeId::meeting006;
    case ReactionResult::GOOD:
    case ReactionResult::NORMAL:
      return SeId::meeting007;
    case ReactionResult::BAD:
      return SeId::meeting008;
    case ReactionResult::VERYBAD:
      return SeId::meeting009;
    default:
      return SeId::Invalid;
  }
}

// Keeps the order of the lines that remain: {"a", "", "b"} gives {"a", "b"}.
std::vector<std::string> WithoutEmpty(const std::vector<std::string>& lines) {
  std::vector<std::string> kept;
  for (const auto& line : lines)
    if (!line.empty()) kept.push_back(line);
  return kept;
}

}  // namespace

COMPONENT(TouchLoader)
COMPONENT(TouchCharacter)

void LipSyncControl::Initialize(const Ref<OrbisUtil::Emote::LipSyncControl>& control,
                                float autoLipAreaSize, float autoLipSynchSpeed) {
  // Held weakly, since the control belongs to the puppet and may go before this component does.
  lipSync = control;
  control->variableRange = autoLipAreaSize;
  control->smoothingRate = autoLipSynchSpeed;
  isWord = false;
  wordNum = 0;
}

// The count is in messages, not letters: Update takes one off each time the box stops typing.
void LipSyncControl::SetWordNum(int count) {
  isWord = true;
  wordNum = count;
}

// Does nothing before Initialize has supplied a control, or once that control is gone.
void LipSyncControl::SetActiveAutoLipSynch(bool flag) {
  if (const Ref<OrbisUtil::Emote::LipSyncControl> control = lipSync) control->autoLipSync = flag;
}

// A two-state loop. WAIT holds until words are announced and the box types; EXE keeps the mouth
// moving while typing lasts, then shuts it, counts one message off and waits again. With wordNum
// 2, the first stop leaves 1 and isWord set, so the next message moves the mouth too; the second
// stop leaves 0 and clears isWord.
void LipSyncControl::Update() {
  const bool typing = UI::TouchUI::GetIsMessaging();
  if (autoLipSynchStatus == AutoLipSynchStatus::WAIT) {
    if (isWord && typing) autoLipSynchStatus = AutoLipSynchStatus::EXE;
    return;
  }
  if (typing) {
    SetActiveAutoLipSynch(true);
    return;
  }
  SetActiveAutoLipSynch(false);
  // The decrement comes before the test, so a count of 0 also ends after one message.
  if (--wordNum <= 0) isWord = false;
  autoLipSynchStatus = AutoLipSynchStatus::WAIT;
}

void TouchLoader::Awake() {
  BehaviourBase::Awake();
  if (!CharacterLive().loader) CharacterLive().loader = this;
}

void TouchLoader::OnDestroy() {
  // Only the holder clears the slot; the end of a second loader must not unregister the first.
  if (CharacterLive().loader.object() == this) CharacterLive().loader = nullptr;
  BehaviourBase::OnDestroy();
}

// Gives null when no loader is awake or its template is not set. Initialize then stops without a
// puppet.
Ref<EmotePlayer> TouchLoader::CreateEmotePlayerObj(const Ref<Transform>& parent) {
  const Ref<TouchLoader> loader = CharacterLive().loader;
  if (!loader || !loader->emotePlayerTemplate) return nullptr;
  return Instantiate(Ref<EmotePlayer>(loader->emotePlayerTemplate), parent);
}

Step TouchLoader::LoadCharacterCollider(int charaId, Ref<Transform> parent,
                                        Action<Ref<ColliderControl>> loaded) {
  // The id is padded to three digits: 7 gives "Touch/collider/ch007", while 1234 is written in
  // full.
  const std::string path = fmt::format(fmt::runtime(PathFormatCollider), charaId);
  Ref<ColliderControl> colliders;
  if (Resources::Exists<GameObject>(path)) {
    if (const Ref<GameObject> prefab = Resources::Load<GameObject>(path)) {
      colliders = Instantiate(prefab, parent)->GetComponent<ColliderControl>();
    }
  }
  // The frame is waited for even when nothing was made, so `loaded` runs in both cases and never
  // in the frame of the Instantiate.
  co_await NextFrame();
  loaded(colliders);
}

Ref<TouchCharacter> TouchCharacter::Instance() { return CharacterLive().character; }

void TouchCharacter::Awake() {
  EmotePlayerBase::Awake();
  // Added here rather than in Initialize, so SetWordNum has a target from the start; the component
  // gets its control later.
  lipSyncControl = gameObject()->AddComponent<LipSyncControl>();
  if (!CharacterLive().character) CharacterLive().character = this;
}

void TouchCharacter::OnDestroy() {
  if (CharacterLive().character.object() == this) CharacterLive().character = nullptr;
  EmotePlayerBase::OnDestroy();
}

const std::map<std::string, ReactionResult>& TouchCharacter::ReactionResults() {
  static const std::map<std::string, ReactionResult> reactionResults = {
      {"VERYGOOD", ReactionResult::VERYGOOD}, {"GOOD", ReactionResult::GOOD},
      {"NORMAL", ReactionResult::NORMAL},     {"BAD", ReactionResult::BAD},
      {"VERYBAD", ReactionResult::VERYBAD},   {"NONE", ReactionResult::NONE}};
  return reactionResults;
}

// The keys are upper case and matched exactly, which is why ReadItemPreferences upper-cases a cell
// before looking it up.
const std::map<std::string, ItemPreference>& TouchCharacter::ItemPreferencesFromTableString() {
  static const std::map<std::string, ItemPreference> itemPreferencesFromTableString = {
      {"LOVE", ItemPreference::LOVE},
      {"LIKE", ItemPreference::LIKE},
      {"NORMAL", ItemPreference::NORMAL},
      {"DISLIKE", ItemPreference::DISLIKE}};
  return itemPreferencesFromTableString;
}

// Rows with fewer than two cells, or with a preference name not in the table, are skipped. A later
// row for the same code replaces the earlier one. For example, {"12", "like"} is looked up as LIKE
// and stored under "12".
std::map<std::string, ItemPreference> TouchCharacter::ReadItemPreferences(
    const std::vector<std::vector<std::string>>& rows) {
  std::map<std::string, ItemPreference> preferences;
  for (const auto& row : rows) {
    if (row.size() < 2) continue;
    const std::string code = !row[0].empty() && row[0].find('@') != std::string::npos
                                 ? Common::MessageUtility::SplitByLanguage(row[0])
                                 : row[0];
    const auto& names = ItemPreferencesFromTableString();
    if (const auto liking = names.find(ToUpper(row[1])); liking != names.end())
      preferences[code] = liking->second;
  }
  return preferences;
}

// Follows the character id to its dress-up set, then to the set's costume, and takes that
// costume's touch_type. A missing link at either step gives 0.
int TouchCharacter::TouchTypeOf(int chara_id) const {
  const auto set = Data::DressupSetManager::GetData(chara_id);
  if (!set) return 0;
  const auto costume = Network::ResponseCache::Tables().GetMasterCostume(set->CostumeID());
  return costume ? costume->touch_type : 0;
}

// Every early co_return leaves relationInfo unset and any puppet made so far inactive, so a failed
// load shows nothing. `info` is taken by value because the coroutine reads it after several
// suspensions, when a caller's object might be gone.
Step TouchCharacter::Initialize(int chara_id, RelationAllInfo info) {
  // Kept in the coroutine's frame across the waits below, since the code after them still uses
  // members.
  const Ref<TouchCharacter> self = this;
  isReturnPresent = false;
  // Without a table the map stays as it was.
  if (const auto* rows = Loader::AllCSVLoad::GetCSVDataFromChara(
          Loader::AllCSVLoad::InCharaCSVType::ITEM_PREFERENCE)) {
    itemPreferencesFromItemCode = ReadItemPreferences(*rows);
  }
  if (!charaPosObj) co_return;
  emoteCharacter = TouchLoader::CreateEmotePlayerObj(charaPosObj);
  if (!emoteCharacter) co_return;
  // The colliders are read from the objects' rectangles where they stand: there is no physics
  // to keep in step with the puppet's transform while it loads.
  emoteCharacter->gameObject()->SetActive(false);
  // The title loads these, but the collider tool of the debug scenes opens a character without
  // passing it: no motion label of the tables would resolve and he would stand still.
  co_await Voice::VoicePathManager::Load();
  co_await Voice::MotionPathManager::Load();
  const auto set = Data::DressupSetManager::GetData(chara_id);
  co_await Emote::Loader::LoadCharacterByCollectionData(
      emoteCharacter, chara_id, set ? set->CostumeCode() : "", std::string(kTag));
  // Tested again after the wait: the puppet may have gone meanwhile, or its data may not have
  // loaded.
  if (!emoteCharacter || !emoteCharacter->initialized()) co_return;
  emoteCharacter->gameObject()->name = std::string(kPuppetName);
  const Ref<OrbisUtil::Emote::LipSyncControl> lips =
      SetLipSynchInfo(emoteCharacter, nullptr, nullptr);
  if (!lips) co_return;
  if (lipSyncControl) lipSyncControl->Initialize(lips, AutoLipAreaSize, AutoLipSynchSpeed);
  emoteCharacter->alignment = OrbisUtil::Emote::EmotePlayer::TransformAlignment::EYES;
  emoteCharacter->gameObject()->layer = kPuppetLayer;
  SetDrawRenderTexture(emoteCharacter, true);
  emoteCharacter->SetTextureOnlyWhileFaded(true);
  SetRenderTextureSize(emoteCharacter, kRenderTextureSide, kRenderTextureSide);
  emoteCharacter->transform()->SetLocalPosition(Vec3{0});
  // Must be set before the colliders load, because OnCollidersLoaded passes it to their
  // Initialize.
  variant = TouchTypeOf(chara_id);
  co_await TouchLoader::LoadCharacterCollider(chara_id, emoteCharacter->transform(),
                                              {this, &TouchCharacter::OnCollidersLoaded});

  // This may be null for a character without a collider set. TouchManager then ranks all hits
  // alike and keeps the nearest.
  TouchManager::SetCharaColliderInfo(playerTouchColliders);
  if (playerTouchColliders) {
    // A high-touch suggestion chooses which hands can be touched; other visits turn both off. at()
    // relies on the current suggestion code having an entry. The flags are kept because
    // SetActiveHighTouchCollider and PlayHighTouchFx use them later.
    if (Suggestion::SuggestionDataManager::IsHighTouchCollision()) {
      const auto& table = Suggestion::SuggestionDataManager::SuggestionTable();
      const auto& entry = table.at(SceneTouch::SuggestionCode());
      isEnableHighTouchRight = entry.rightHand;
      isEnableHighTouchLeft = entry.leftHand;
      playerTouchColliders->SetActiveHighTouch(false, isEnableHighTouchLeft,
                                               isEnableHighTouchRight);
    } else {
      playerTouchColliders->SetActiveHighTouch(true, false, false);
    }
    playerTouchColliders->SetEnableRenderer(false);
    playerTouchColliders->SetEnableText(false);
  }
  relationInfo = info;
  // Shown last, once position, texture and colliders are all in place.
  emoteCharacter->gameObject()->SetActive(true);
}

// Runs inside LoadCharacterCollider, before Initialize resumes, so the field is ready when the
// code after that wait reads it.
void TouchCharacter::OnCollidersLoaded(Ref<ColliderControl> colliders) {
  if (!colliders) return;
  playerTouchColliders = colliders;
  colliders->Initialize(variant);
}

// A present is recorded before the grade is looked at, so it is kept even when the grade is NONE.
// In that case the default result goes back and no motion, effect or sound is played.
ReActionResultParam TouchCharacter::ReAction(const InputAllInfo& info) {
  isReturnPresent = false;
  const ReAction::ReActionInfo answer = ReActionSystem::GetReAction(info);
  if (!answer.returnPresentID.empty()) {
    isReturnPresent = true;
    // An id that is not a number becomes 0.
    returnPresentActionInfo.returnPresentID = ParseInt(answer.returnPresentID).value_or(0);
    returnPresentActionInfo.words_returnPresent = answer.words_returnPresent;
    returnPresentActionInfo.motions_returnPresent = answer.motions_returnPresent;
    returnPresentActionInfo.voicePaths_returnPresent = answer.voicePaths_returnPresent;
    const auto reply = APIManager::LastTouchReply();
    const auto reward =
        reply && reply->suggestion_result ? reply->suggestion_result->reward_item : nullptr;
    // A reward in the last touch reply takes the place of the table's present. If the answer names
    // 12 and the reply grants item 34 twice, returnPresentID ends as 34 and itemCount as 2.
    if (reward && reward->reward_item_id > 0) {
      returnPresentActionInfo.returnPresentID = reward->reward_item_id;
      returnPresentActionInfo.itemCount = reward->reward_count;
      const auto lines = ReActionSystem::GetWordsAndMotions(reward->word_code);
      // Words, motions and voices are replaced together, and only when the reward has a first
      // line; otherwise the answer's own set stays, so the three still belong to one another.
      if (!lines.words.empty() && !lines.words.front().empty()) {
        returnPresentActionInfo.words_returnPresent = lines.words;
        returnPresentActionInfo.motions_returnPresent = lines.motions;
        returnPresentActionInfo.voicePaths_returnPresent = lines.voice;
      }
    }
  }
  ReActionResultParam result;
  if (answer.reActionResult == ReactionResult::NONE) return result;
  result.resultType = answer.reActionResult;
  result.reactionStr = WithoutEmpty(answer.words);
  result.upeerRelationValue = RelationPointOf(answer.reActionResult);
  SetMotion(answer.motions);
  TouchSystem::VoicePaths() = answer.voicePaths;
  if (const Ref<UI::TouchUI> ui = UI::TouchUI::Instance())
    ui->SetActiveReActionEffect(answer.reActionResult);
  TouchSoundSystem::PlaySE(SoundOf(answer.reActionResult), false);
  return result;
}

// Opens the visit with the suggestion's first lines. A code without an entry uses the "Dummy" key
// instead.
void TouchCharacter::SetFirstWordsAndMotions() {
  const auto& table = Suggestion::SuggestionDataManager::SuggestionTable();
  const auto found = table.find(SceneTouch::SuggestionCode());
  const std::string key =
      found == table.end() ? std::string(kDummyWords) : found->second.firstWordsID;
  const auto lines = ReActionSystem::GetWordsAndMotions(key);
  TouchSystem::StartCharaProcess(lines.words);
  TouchSystem::VoicePaths() = lines.voice;
  // The waiting motion is started separately because SetMotion's four labels do not cover WAIT.
  PlayTimeLineByOrderType(emoteCharacter, TimelineType::WAIT, std::string(DefaultWaitMotion));
  SetMotion(lines.motions);
}

void TouchCharacter::SetMotion(const std::vector<std::string>& motion) {
  // The size test also guards the fixed indexes below; a list of another length is dropped whole
  // rather than played in part.
  if (motion.size() != kMotionLabels || !emoteCharacter) return;
  PlayTimeLineByOrderType(emoteCharacter, TimelineType::FACIAL, motion[0]);
  PlayTimeLineByOrderType(emoteCharacter, TimelineType::ACTION, motion[1]);
  PlayTimeLineByOrderType(emoteCharacter, TimelineType::POSTURE, motion[2]);
  PlayTimeLineByOrderType(emoteCharacter, TimelineType::CHANGED_ARM, motion[3]);
}

// Only the arm change returns to its default; face, action and posture stay as last played.
void TouchCharacter::ResetReaction() {
  PlayTimeLineByOrderType(emoteCharacter, TimelineType::CHANGED_ARM,
                          EnumName(DefaultChangeArmPattern));
}

// Asks ReActionSystem afresh and does not read the returnPresentActionInfo that ReAction fills.
TouchCharacter::PresentReaction TouchCharacter::ReturnPresentReaction() const {
  const auto answer = ReActionSystem::GetReturnPresentAction();
  return {answer.words, answer.motions, answer.voicePaths};
}

std::string TouchCharacter::GetTimeLineLabel(TimelineType type) const {
  return GetTimeLineByOrderType(emoteCharacter, type);
}

void TouchCharacter::SetWordNum(int wordNum) {
  if (lipSyncControl) lipSyncControl->SetWordNum(wordNum);
}

// `type` is cast straight to ColliderPartsType, so it must be one of that enum's values.
void TouchCharacter::SetActiveColliderParts(int type, bool enable) {
  if (playerTouchColliders)
    playerTouchColliders->SetActiveParts(static_cast<ColliderControl::ColliderPartsType>(type),
                                         enable);
}

// Turning it on brings back the hands that Initialize chose, not both of them: with only rightHand
// set in the entry, the left stays off.
void TouchCharacter::SetActiveHighTouchCollider(bool active) {
  if (!playerTouchColliders) return;
  if (active) {
    playerTouchColliders->SetActiveHighTouch(false, isEnableHighTouchLeft, isEnableHighTouchRight);
  } else {
    playerTouchColliders->SetActiveHighTouch(true, false, false);
  }
}

// Plays on the enabled hands only, using the same flags as the colliders.
void TouchCharacter::PlayHighTouchFx() {
  if (playerTouchColliders)
    playerTouchColliders->PlayHighTouchFx(isEnableHighTouchLeft, isEnableHighTouchRight);
}

void TouchCharacter::StopHighTouchFx() {
  if (playerTouchColliders) playerTouchColliders->ReleaseHighTouchFx();
}

void TouchCharacter::UnLoad() {
  if (emoteCharacter) UnLoadEmoteCharacterData(emoteCharacter);
  if (playerTouchColliders) Destroy(playerTouchColliders->gameObject());
  // Cleared so that the null checks in the collider methods above turn later calls into no-ops.
  playerTouchColliders = nullptr;
}

}  // namespace TAVRO::SceneTouch::Character
