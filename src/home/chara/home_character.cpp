/*
 * Makes the home character stand, greet and talk. A trigger goes through React, which has
 * SearchReactionData pick a row and hands its voice id to PlayMessage; that starts the motions,
 * the voice and two coroutines, one for the lips and one for the text. The flags entered,
 * isActiveCharacter and speaking, read by IsPlayReaction, decide whether taps, idle lines and app
 * launches are answered. LoadCharacter has to finish first, as the search needs its reaction table
 * and characterId.
 */
#include "home/chara/home_character.h"

#include "content/emote/emote_loader.h"
#include "content/sound/sound_manager.h"
#include "content/tables/motion_path_manager.h"
#include "content/tables/voice_path_manager.h"
#include "core/time/game_timer.h"
#include "data/characters/character_manager.h"
#include "data/dressup/dressup_set_manager.h"
#include "data/save/save_data.h"
#include "engine/base/random.h"
#include "engine/step/time.h"
#include "home/chara/reaction_condition.h"
#include "home/csv/home_csv_manager.h"
#include "home/system/home_system.h"
#include "home/ui/home_ui.h"
#include "net/response_cache.h"

namespace TAVRO::Home {
namespace {

using Network::LanguageId;
using OrbisUtil::Emote::EmotePlayerBase;
using SceneHome::Character::ReactionCondition;
using SceneHome::CSV::ConditionData;
using SceneHome::CSV::HomeCsvManager;

constexpr std::string_view kHomeTag = "home";

/// The line in the player's language, or in English when the table lacks it.
std::string TextOf(const Voice::VoicePathData& voice) {
  const LanguageId language = Data::SaveData::Instance().userData.LanguageId();
  // An entry that exists but is empty counts as lacking, so it falls back to English too; with no
  // English entry the result is "".
  const auto own = voice.texts.find(language);
  if (own != voice.texts.end() && !own->second.empty()) return own->second;
  const auto english = voice.texts.find(LanguageId::English);
  return english == voice.texts.end() ? "" : english->second;
}

}  // namespace

COMPONENT(HomeCharacter)

void HomeCharacter::Initialize() {
  SetButtonListener(charaButton, {this, &HomeCharacter::OnTap});
  // Until PlayStartAnimation sets this, IsPlayReaction answers false, so a tap before the greeting
  // brings no line.
  entered = false;
}

Step HomeCharacter::LoadCharacter(int charaId, bool bActive) {
  co_await Voice::VoicePathManager::Load();
  co_await Voice::MotionPathManager::Load();
  // The puppet is reloaded only for a different character. characterId starts at -1, so loading 5
  // on a fresh component fetches the puppet, and loading 5 again refreshes only the table, the
  // name and, if asked, the visibility.
  if (emotePlayer && charaId != characterId) {
    const auto set = Data::DressupSetManager::GetData(charaId);
    co_await Emote::Loader::LoadCharacterByCollectionData(
        emotePlayer, charaId, set ? set->CostumeCode() : "", std::string(kHomeTag));
    if (lipSynch) EmotePlayerBase::SetLipSynchInfo(lipSynch);
  }
  co_await HomeCsvManager::LoadCharacterCsv(charaId);
  // Set before the name is shown, because CharacterName looks the character up by this id.
  characterId = charaId;
  if (const auto ui = HomeUI::Instance()) ui->SetMessageBoxName(CharacterName());
  if (bActive) SetActiveCharacter(true);
}

void HomeCharacter::SetActiveCharacter(bool active) {
  isActiveCharacter = active;
  if (emotePlayer) EmotePlayerBase::TweenAlpha(emotePlayer, active ? 1 : 0, 0, 0);
}

Step HomeCharacter::PlayAppearCharacterProc(float fadeTime) {
  if (!emotePlayer) co_return;
  EmotePlayerBase::TweenAlpha(emotePlayer, 1, fadeTime, 0);
  // isActiveCharacter turns true only after the fade, so a character who was hidden does not
  // answer taps while he is still appearing.
  co_await Seconds(fadeTime);
  SetActiveCharacter(true);
}

bool HomeCharacter::IsPlayReaction(bool check_playing_reaction) const {
  return entered && isActiveCharacter && !(check_playing_reaction && speaking);
}

std::string HomeCharacter::CharacterName() const {
  const auto master = Network::ResponseCache::GetMasterCharacterFromId(characterId);
  return master ? master->title : "";
}

void HomeCharacter::Enter() {
  if (const auto system = HomeSystem::Instance()) {
    system->PlayStartReactions();
  } else {
    PlayStartAnimation(false);
  }
}

// The greeting goes straight to React without asking IsPlayReaction, so it comes even while he is
// hidden or speaking.
void HomeCharacter::PlayStartAnimation(bool isReturnChara) {
  entered = true;
  using Type = HomeCsvManager::ReactionType;
  const Type type = isReturnChara                   ? Type::ReturnedAndChara
                    : HomeSystem::IsBootHomeFirst() ? Type::Login
                                                    : Type::Returned;
  React(HomeCsvManager::GetReactionKey(type));
}

void HomeCharacter::PlayLeaveOperateAnimation(bool check_playing_reaction) {
  if (IsPlayReaction(check_playing_reaction)) {
    React(HomeCsvManager::GetReactionKey(HomeCsvManager::ReactionType::Placed));
  }
}

void HomeCharacter::PlayExecuteAppReaction(Network::HomeIcon app, bool check_playing_reaction) {
  // Recorded before React, so that the row search already finds the launched app, and recorded
  // even when he is too busy to answer.
  ReactionCondition::ExeAppType() = app;
  if (IsPlayReaction(check_playing_reaction)) {
    React(HomeCsvManager::GetReactionKey(HomeCsvManager::ReactionType::ExeApp));
  }
}

void HomeCharacter::Leave() {
  entered = false;
  StopAllCoroutines();
  // The stopped Speak can no longer reach its own ending, so the flag and the lip source are reset
  // here; otherwise he would count as speaking on the next entry.
  speaking = false;
  if (lipSynch) lipSynch->audioSource = nullptr;
  if (const auto ui = HomeUI::Instance()) ui->SetAvtiveUI(HomeUI::UINumber::MESSAGEBOX, false);
}

void HomeCharacter::OnTap() {
  if (ButtonSubAction) ButtonSubAction();
  // He finishes what he is saying first.
  if (IsPlayReaction(true)) {
    React(HomeCsvManager::GetReactionKey(HomeCsvManager::ReactionType::TapChara));
  }
}

// When no row fits, the voice id is "" and PlayMessage returns early: the line in progress goes
// on, yet lastReaction already names the new trigger.
void HomeCharacter::React(std::string reaction) {
  const std::string voiceId = SearchReactionData(reaction);
  lastReaction = std::move(reaction);
  PlayMessage(voiceId);
}

Step HomeCharacter::Play(std::string reaction) {
  React(std::move(reaction));
  co_await While([this] { return speaking; });
}

std::string HomeCharacter::SearchReactionData(const std::string& key) {
  const auto* rows = HomeCsvManager::GetConditionsByKey(key);
  if (!rows) return "";
  const DateTime now = App::GameTimer::Now().ToLocalTime();
  // These pointers refer to rows inside the loaded table, in table order, and serve only within
  // this call.
  std::vector<const ConditionData*> candidates;
  for (const ConditionData& row : *rows) {
    if (ReactionCondition::IsClearedCondition(row, characterId, now)) candidates.push_back(&row);
  }
  const ConditionData* chosen = ReactionCondition::Choose(
      candidates, playedMessageID, [](const ConditionData& row) { return row.voiceID; },
      [](int count) { return Random::Range(0, count); });
  return chosen ? chosen->voiceID : "";
}

void HomeCharacter::PlayMessage(const std::string& messageID) {
  if (messageID.empty()) return;
  const auto voice = Voice::VoicePathManager::GetVoiceData(messageID);
  if (!voice) return;
  // Without a ready puppet or a matching motion set, the line is still said, just without motions.
  if (emotePlayer && emotePlayer->initialized()) {
    if (const auto motion = Voice::MotionPathManager::GetMotionPathFromCharaID(
            std::atoi(voice->charaID.c_str()), voice->setMotionID)) {
      using Type = EmotePlayerBase::TimelineType;
      EmotePlayerBase::PlayTimeLineByOrderType(emotePlayer, Type::FACIAL, motion->fecialPath);
      EmotePlayerBase::PlayTimeLineByOrderType(emotePlayer, Type::ACTION, motion->actionPath);
      EmotePlayerBase::PlayTimeLineByOrderType(emotePlayer, Type::POSTURE, motion->posturePath);
      EmotePlayerBase::PlayTimeLineByOrderType(emotePlayer, Type::CHANGED_ARM, motion->armPattern);
    }
  }
  Sound::Manager::StopVoice();
  Sound::Manager::PlayVoice(voice->voiceID, false);
  playedMessageID = messageID;
  HomeSystem::ResetLeavePlayTime();
  // Ends the previous line's Speak, which would otherwise clear speaking in the middle of the new
  // line. The flag is raised before the new Speak starts, since without a home UI that coroutine
  // clears it without waiting.
  StopAllCoroutines();
  speaking = true;
  StartCoroutine(SetLipSync());
  StartCoroutine(Speak(TextOf(*voice)));
}

OptionalRef<AudioSource> HomeCharacter::LipSyncSource() const {
  return lipSynch ? lipSynch->audioSource : nullptr;
}

Step HomeCharacter::SetLipSync() {
  if (!lipSynch) co_return;
  // The voice's source exists once its sound has loaded.
  co_await While([] { return Sound::Manager::IsLoadVoice(); });
  // Checked again because the lip control may have gone during the wait.
  if (lipSynch) lipSynch->audioSource = Sound::Manager::CurrentVoiceSource();
}

// Speaking lasts as long as the message box, not the voice: typing, then 3 seconds of hold, then
// the fade-out. The line is taken by value because the coroutine outlives the caller's string.
Step HomeCharacter::Speak(std::string line) {
  if (const auto ui = HomeUI::Instance()) {
    ui->ResetMessages();
    ui->SetMessageBoxText({line});
    ui->DrawMessage(false);
    co_await While([ui] { return ui && ui->IsDrawingMessage(); });
    co_await Seconds(kLineHoldSeconds);
    co_await HomeUI::PlayMessageBoxFadeOut();
  }
  if (lipSynch) lipSynch->audioSource = nullptr;
  speaking = false;
  // He was listened to until now: the idle time runs from here.
  HomeSystem::ResetLeavePlayTime();
}

}  // namespace TAVRO::Home
