// The home character's reactions: which line a trigger brings, when he is too busy to answer, and
// how a line is said (motions, text, voice and lips).
#include <cstdlib>

#include "content/bundles/manager.h"
#include "content/emote/emote_player.h"
#include "content/sound/se_player.h"
#include "content/sound/sound_manager.h"
#include "content/tables/motion_path_manager.h"
#include "content/tables/voice_path_manager.h"
#include "core/time/game_timer.h"
#include "data/save/save_data.h"
#include "engine/assets/resources.h"
#include "engine/base/random.h"
#include "engine/step/time.h"
#include "home/chara/character_manager.h"
#include "home/chara/reaction_condition.h"
#include "home/system/home_system.h"
#include "home/ui/home_ui.h"

namespace TAVRO::SceneHome::Character {
namespace {

using CSV::ConditionData;
using CSV::HomeCsvManager;
using CSV::MovieStillConditionData;
using Network::LanguageId;
using OrbisUtil::Emote::EmotePlayerBase;
using Type = HomeCsvManager::ReactionType;

/// A voice's bundle is named by its id in lower case.
constexpr std::string_view kVoiceBundlePrefix = "sound/voice/";

/// The player's language, English without settings.
LanguageId PlayerLanguage() { return Data::SaveData::Instance().userData.LanguageId(); }

/// The line in the player's language, or in English when the row lacks it.
std::string TextIn(const std::map<LanguageId, std::string>& texts) {
  const auto own = texts.find(PlayerLanguage());
  if (own != texts.end() && !own->second.empty()) return own->second;
  const auto english = texts.find(LanguageId::English);
  return english == texts.end() ? "" : english->second;
}

/// The rows of the trigger whose condition holds now, in table order.
template <class Row>
std::vector<const Row*> CandidatesOf(const std::vector<Row>* rows, int charaId) {
  std::vector<const Row*> candidates;
  if (!rows) return candidates;
  const DateTime now = App::GameTimer::Now().ToLocalTime();
  for (const Row& row : *rows) {
    if (ReactionCondition::IsClearedCondition(row, charaId, now)) candidates.push_back(&row);
  }
  return candidates;
}

int Draw(int count) { return Random::Range(0, count); }

std::string MovieStillKeyOf(const MovieStillConditionData& row) {
  return std::to_string(row.id) + row.voiceID;
}

}  // namespace

void CharacterManager::PlayStartAnimation(bool isReturnChara) {
  const auto self = Instance();
  if (!self) return;
  const Type type = isReturnChara                   ? Type::ReturnedAndChara
                    : HomeSystem::IsBootHomeFirst() ? Type::Login
                                                    : Type::Returned;
  // The greeting comes whatever he was doing.
  self->PlayReaction(type, false);
}

void CharacterManager::PlayTouchedCharaAnimation(bool check_playing_reaction) {
  if (const auto self = Instance()) self->PlayReaction(Type::TapChara, check_playing_reaction);
}

void CharacterManager::PlayLeaveOperateAnimation(bool check_playing_reaction) {
  if (const auto self = Instance()) self->PlayReaction(Type::Placed, check_playing_reaction);
}

void CharacterManager::PlayUninstallAppAnimation(bool check_playing_reaction) {
  if (const auto self = Instance()) self->PlayReaction(Type::DeleteApp, check_playing_reaction);
}

void CharacterManager::PlayReinstallAppAnimation(bool check_playing_reaction) {
  if (const auto self = Instance()) self->PlayReaction(Type::ReinstallApp, check_playing_reaction);
}

void CharacterManager::PlayExecuteAppReaction(bool check_playing_reaction) {
  if (const auto self = Instance()) self->PlayReaction(Type::ExeApp, check_playing_reaction);
}

bool CharacterManager::IsPlayingReaction() {
  return Instance() && (Sound::Manager::isPlayVoice() || UI::HomeUI::IsPlayMessaging());
}

bool CharacterManager::IsPlayUninstallAppAnimation() {
  const auto self = Instance();
  if (!self) return false;
  return !self->isMovieStill ||
         self->lastMovieStillReactionType == HomeCsvManager::GetReactionKey(Type::DeleteApp);
}

bool CharacterManager::IsPlayReaction(bool check_playing_reaction) const {
  const bool present = isStill || isActiveCharacter || preStillCardCode.has_value();
  if (!present) return false;
  return !check_playing_reaction || !IsPlayingReaction();
}

void CharacterManager::PlayReaction(Type type, bool check_playing_reaction) {
  if (type != Type::Login && type != Type::Returned && type != Type::ReturnedAndChara &&
      !IsPlayReaction(check_playing_reaction))
    return;
  const std::string key = HomeCsvManager::GetReactionKey(type);
  lastReaction = key;
  if (isMovieStill) {
    PlayMovieStillMessage(SearchMovieStillReactionData(key), key);
  } else {
    PlayMessage(SearchReactionData(key));
  }
}

std::string CharacterManager::SearchReactionData(const std::string& key) {
  const ConditionData* chosen = ReactionCondition::Choose(
      CandidatesOf(HomeCsvManager::GetConditionsByKey(key), characterId), playedMessageID,
      [](const ConditionData& row) { return row.voiceID; }, Draw);
  return chosen ? chosen->voiceID : "";
}

const MovieStillConditionData* CharacterManager::SearchMovieStillReactionData(
    const std::string& key) {
  return ReactionCondition::Choose(
      CandidatesOf(HomeCsvManager::GetMovieStillConditionsByKey(key), characterId), playedMessageID,
      MovieStillKeyOf, Draw);
}

void CharacterManager::PlayMessage(const std::string& messageID) {
  if (messageID.empty()) return;
  const auto voice = Voice::VoicePathManager::GetVoiceData(messageID);
  if (!voice) return;
  // A voice whose character or motion set the motion table lacks is said without motions.
  const auto motion = Voice::MotionPathManager::GetMotionPathFromCharaID(
      std::atoi(voice->charaID.c_str()), voice->setMotionID);
  if (emotePlayer && emotePlayer->initialized() && motion) {
    using Timeline = EmotePlayerBase::TimelineType;
    EmotePlayerBase::PlayTimeLineByOrderType(emotePlayer, Timeline::FACIAL, motion->fecialPath);
    EmotePlayerBase::PlayTimeLineByOrderType(emotePlayer, Timeline::ACTION, motion->actionPath);
    EmotePlayerBase::PlayTimeLineByOrderType(emotePlayer, Timeline::POSTURE, motion->posturePath);
    EmotePlayerBase::PlayTimeLineByOrderType(emotePlayer, Timeline::CHANGED_ARM,
                                             motion->armPattern);
  }
  ShowLine(TextIn(voice->texts));
  PlayVoice(voice->voiceID);
  // An earlier line's step that still waits binds this newest voice too.
  StartCoroutine(SetLipSync());
  HomeSystem::ResetLeavePlayTime();
  playedMessageID = messageID;
}

void CharacterManager::PlayMovieStillMessage(const MovieStillConditionData* message,
                                             const std::string& reactionType) {
  if (!message) return;
  lastMovieStillReactionType = reactionType;
  ShowLine(TextIn(message->texts));
  // The still's own lip loop follows this voice.
  PlayVoice(message->voiceID);
  HomeSystem::ResetLeavePlayTime();
  playedMessageID = MovieStillKeyOf(*message);
}

void CharacterManager::ReleaseLastVoice() {
  Sound::Manager::StopVoice();
  if (lastVoiceId.empty()) return;
  AssetBundles::Manager::UnloadAsset(
      std::string(kVoiceBundlePrefix) + ToLower(std::exchange(lastVoiceId, "")), false);
  StartCoroutine(Resources::UnloadUnusedAssets());
}

void CharacterManager::PlayVoice(const std::string& voiceId) {
  ReleaseLastVoice();
  Sound::Manager::PlayVoice(voiceId, false);
  lastVoiceId = voiceId;
}

void CharacterManager::ShowLine(const std::string& line) {
  const auto ui = UI::HomeUI::Instance();
  if (!ui) return;
  ui->ResetMessages();
  ui->SetMessageBoxText({line});
  // A new drawing breaks off the line being typed. The line stays up once typed, its end mark
  // showing, until the next one replaces it or the home closes it.
  ui->DrawMessage(true);
}

Step CharacterManager::SetLipSync() {
  if (!emoteLipsynch) co_return;
  // The voice's source exists once its sound has loaded.
  co_await While([] { return Sound::Manager::IsLoadVoice(); });
  const Ref<AudioSource> source = Sound::Manager::CurrentVoiceSource();
  if (emoteLipsynch && source) emoteLipsynch->audioSource = source;
}

OptionalRef<AudioSource> CharacterManager::LipSyncSource() const {
  return emoteLipsynch ? emoteLipsynch->audioSource : nullptr;
}

void CharacterManager::OnTap() {
  Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Tap);
  PlayTouchedCharaAnimation(true);
  if (buttonSubAction) buttonSubAction();
}

}  // namespace TAVRO::SceneHome::Character
