/*
 * Keeps the ids of the character, costume, picture, music and still on show, and carries each
 * choice to the view, the local records and the server. Initialize fills the ids from a saved set;
 * the change methods then store the new id and redraw or replay what depends on it. A still id
 * above 0 replaces both puppet and picture, so choosing a costume or picture has to clear it.
 * Spoken reactions run as separate steps, so a choice does not wait for them.
 */
#include "vestaire/vestaire_system.h"

#include "content/sound/sound_manager.h"
#include "content/tables/voice_path_manager.h"
#include "data/dressup/dressup_collection_manager.h"
#include "data/dressup/dressup_set_manager.h"
#include "data/save/save_data.h"
#include "data/service/user_manager.h"
#include "engine/base/random.h"
#include "home/entry.h"
#include "net/response_cache.h"
#include "vestaire/character/character.h"
#include "vestaire/scene_vestaire.h"
#include "vestaire/ui/dressup_menu_manager.h"
#include "vestaire/ui/vestaire_ui.h"
#include "vestaire/vestaire_api_manager.h"

namespace TAVRO::SceneVestaire {
namespace {

using Data::DressupCollectionManager;
using Data::DressupSetManager;
using Network::CollectionType;
using Network::LanguageId;
using Network::ResponseCache;
using SceneHome::CSV::HomeCsvManager;
using UI::VestaireUI;
using UI::DressupMenu::DressupMenuManager;
using CharacterView = Character::Character;

/// A music that plays already gives way in this time; silence is cut at once.
constexpr float kBgmCrossFadeSeconds = 0.3f;

// Asks for the instance only when there is one, so IsMovieStill can be called without the scene
// and answers false.
Ref<VestaireSystem> Live() {
  return VestaireSystem::IsExistInstance() ? VestaireSystem::Instance() : nullptr;
}

/// The line in the player's language, else in English. The voice table writes a language it has
/// no line in as an empty column, so an empty text is no text.
std::string LineOf(const Voice::VoicePathData& voice) {
  // A missing language and an empty column both come out as an empty string, so one test covers
  // both.
  const auto in = [&](LanguageId language) {
    const auto found = voice.texts.find(language);
    return found == voice.texts.end() ? std::string() : found->second;
  };
  const std::string own = in(Data::SaveData::Instance().userData.LanguageId());
  return own.empty() ? in(LanguageId::English) : own;
}

}  // namespace

COMPONENT(VestaireSystem)

int VestaireSystem::CharacterType() { return Instance()->characterType; }
// Stores the id only; ChangeCharacter is the one that also loads his look and redraws.
void VestaireSystem::SetCharacterType(int id) { Instance()->characterType = id; }

bool VestaireSystem::IsMovieStill() {
  const auto self = Live();
  // True for a plain still as well as a moving one. ShowStillOrCharacter tells the two apart by
  // the master row.
  return self && self->movieStillType > 0;
}

VestaireSystem::Collection VestaireSystem::SelectRewardInfo() {
  return Instance()->selectRewardInfo;
}

void VestaireSystem::SetSelectRewardInfo(Collection collection) {
  Instance()->selectRewardInfo = std::move(collection);
}

void VestaireSystem::Initialize() {
  const Ref<VestaireSystem> self = Instance();
  const Collection initItem = SceneVestaire::InitSelectItem();
  // The requested character is used only when an item came with the request and his id is not 0;
  // otherwise the screen starts on the player's home character.
  const int charaId = initItem && SceneVestaire::InitSelectCharaID() != 0
                          ? SceneVestaire::InitSelectCharaID()
                          : Data::FieldOf(Data::UserManager::GetCurrentUser(),
                                          &Network::Response::User::List::set_character_id);
  // Without a saved set the ids keep the values they had.
  if (const auto set = DressupSetManager::GetData(charaId)) {
    self->characterType = set->CharacterID();
    self->costumeType = set->CostumeID();
    self->backGroundType = set->ImageID();
    self->bgmType = set->BgmID();
    self->movieStillType = set->MovieStillID();
  }
  // The request is cleared only after the item and character have been read; initItem keeps the
  // item for the lineup below.
  SceneVestaire::ResetInitSelectStatus();
  VestaireUI::InitDressupMenuMngToggle();
  self->_UpdateViews(initItem);
}

// Draws everything from the ids held, so callers must set all of them first. Only Initialize
// passes an item; a change of character passes none.
void VestaireSystem::_UpdateViews(Collection initSelectCollection) {
  VestaireUI::UpdateSelectCharacterIcons();
  DressupMenuManager::UpdateLineupItems(std::move(initSelectCollection));
  VestaireUI::SetInteractableSettingsButton(characterType !=
                                            DressupSetManager::HomeSettingCharaID());
  ShowStillOrCharacter();
  PlayBgm();
  const auto master = ResponseCache::GetMasterCharacterFromId(characterType);
  VestaireUI::SetCharacterName(master ? master->title : "");
}

void VestaireSystem::ShowStillOrCharacter() {
  // With still 0, the puppet is loaded in its costume over the chosen picture. With a still above
  // 0, neither is drawn.
  if (movieStillType < 1) {
    CharacterView::LoadCharacterProc(characterType, costumeType);
    VestaireUI::CreateBackGround(backGroundType);
    return;
  }
  // No puppet is loaded on this path, so the view is told the costume separately.
  CharacterView::setCostumeId(costumeType);
  // A still whose master row is missing is drawn as a plain still: the background says what
  // it can of it.
  const auto still = ResponseCache::GetMasterCollection(movieStillType);
  if (still && still->collection_type == ToInt(CollectionType::MovieStill)) {
    CharacterView::LoadMovieStillProc(characterType, movieStillType);
  } else {
    // Only the plain still goes through the background, under its own id; a moving still is left
    // to the character view.
    VestaireUI::CreateBackGround(movieStillType);
    CharacterView::LoadStillProc(characterType, movieStillType);
  }
}

// Nothing is sent here: another character is shown with his own recorded choices, and he becomes
// the home character only through SetHomeCharacterInfo.
void VestaireSystem::ChangeCharacter(int characterId) {
  const Ref<VestaireSystem> self = Instance();
  if (characterId == self->characterType) return;
  self->characterType = characterId;
  Home::MarkVestaireChanged();
  const auto record = DressupCollectionManager::GetDataFromCharaID(characterId);
  if (!record) return;
  self->costumeType = record->CurrentCostumeID();
  self->backGroundType = record->CurrentImageID();
  self->bgmType = record->CurrentBgmID();
  self->movieStillType = record->CurrentMovieStillID();
  self->_UpdateViews(nullptr);
  VestaireUI::setRotationButtonActive(self->movieStillType < 1);
  // A line begun by the character shown before must not go on under the new one.
  VestaireUI::StopDrawMessageProc();
}

// The still is held in three places, and all must agree or it would return on the next load.
// Nothing is sent and the set is not refreshed; the callers do both.
void VestaireSystem::ClearStill() {
  movieStillType = 0;
  DressupCollectionManager::SetMovieStillData(characterType, 0);
  if (const auto set = DressupSetManager::GetData(characterType)) set->Data->set_movie_still_id = 0;
}

// Started and not waited for, so the screen changes without waiting for the server.
void VestaireSystem::Send(int collectionId) {
  StartCoroutine(VestaireApiManager::CallCollectionSetApi(characterType, collectionId));
}

void VestaireSystem::ChangeCostume(int costumeId) {
  const Ref<VestaireSystem> self = Instance();
  // The costume already held is still accepted while a still is shown, because choosing it is how
  // the player gets the puppet back.
  if (costumeId == self->costumeType && !IsMovieStill()) return;
  // Stored before the still is handled, because ChangeBackGround may load the puppet and reads the
  // costume from here.
  self->costumeType = costumeId;
  Home::MarkVestaireChanged();
  const auto set = DressupSetManager::GetData(self->characterType);
  if (set && set->MovieStillID() > 0) {
    // The picture is sent again, which takes the still off the home on the server too.
    ChangeBackGround(set->ImageID());
    self->ClearStill();
  }
  CharacterView::LoadCharacterProc(self->characterType, self->costumeType);
  DressupCollectionManager::SetCostumeData(self->characterType, self->costumeType);
  self->Send(self->costumeType);
  // The set may be missing; the collection record and the server have the choice either way.
  if (set) {
    set->Data->set_costume_id = self->costumeType;
    set->Refresh();
  }
  VestaireUI::setRotationButtonActive(true);
  self->PlayReaction(ReactionType::CostumeSetting);
}

void VestaireSystem::ChangeBackGround(int bgId) {
  const Ref<VestaireSystem> self = Instance();
  // As with costumes, choosing the same picture again counts while a still covers it.
  if (bgId == self->backGroundType && !IsMovieStill()) return;
  self->backGroundType = bgId;
  Home::MarkVestaireChanged();
  const auto set = DressupSetManager::GetData(self->characterType);
  // While a still was shown there was no puppet, so he is loaded again to stand before the
  // picture.
  if (set && set->MovieStillID() > 0) {
    self->ClearStill();
    CharacterView::LoadCharacterProc(self->characterType, self->costumeType);
  }
  VestaireUI::setRotationButtonActive(true);
  VestaireUI::CreateBackGround(bgId);
  DressupCollectionManager::SetImageData(self->characterType, bgId);
  if (set) {
    set->Data->set_home_image_id = bgId;
    set->Refresh();
  }
  self->Send(bgId);
}

void VestaireSystem::ChangeBgm(int bgmId) {
  const Ref<VestaireSystem> self = Instance();
  // Unlike costume and picture, music goes on under a still, so the same id needs no exception.
  if (bgmId == self->bgmType) return;
  self->bgmType = bgmId;
  self->PlayBgm();
  DressupCollectionManager::SetBgmData(self->characterType, bgmId);
  if (const auto set = DressupSetManager::GetData(self->characterType)) {
    set->Data->set_home_bgm_id = bgmId;
    set->Refresh();
  }
  self->Send(bgmId);
}

// The costume and picture ids are left alone, so a later choice of either can bring back the other
// when the still goes.
void VestaireSystem::ChangeStill(int stillId) {
  const Ref<VestaireSystem> self = Instance();
  if (stillId == self->movieStillType) return;
  self->movieStillType = stillId;
  VestaireUI::setRotationButtonActive(false);
  VestaireUI::CreateBackGround(stillId);
  CharacterView::LoadStillProc(self->characterType, stillId);
  DressupCollectionManager::SetMovieStillData(self->characterType, stillId);
  self->Send(stillId);
  if (const auto set = DressupSetManager::GetData(self->characterType)) {
    set->Data->set_movie_still_id = stillId;
    set->Refresh();
  }
  self->PlayReaction(ReactionType::CostumeSetting);
}

// Follows ChangeStill but creates no background, the same split as in ShowStillOrCharacter.
void VestaireSystem::ChangeMovieStill(int stillId) {
  const Ref<VestaireSystem> self = Instance();
  if (stillId == self->movieStillType) return;
  self->movieStillType = stillId;
  CharacterView::LoadMovieStillProc(self->characterType, stillId);
  DressupCollectionManager::SetMovieStillData(self->characterType, stillId);
  self->Send(stillId);
  if (const auto set = DressupSetManager::GetData(self->characterType)) {
    set->Data->set_movie_still_id = stillId;
    set->Refresh();
  }
  VestaireUI::setRotationButtonActive(false);
  self->PlayReaction(ReactionType::CostumeSetting);
}

void VestaireSystem::PlayCharaVoice(int voice_id) {
  if (const auto master = ResponseCache::GetMasterCollection(voice_id))
    PlayCharacterAction(master->collection_code);
}

Step VestaireSystem::SetHomeCharacterInfo() { co_await Instance()->SetHomeCharacterProc(); }

Step VestaireSystem::SetHomeCharacterProc() {
  const Ref<VestaireSystem> self = this;
  // The local home id is set before the request, so the icons redrawn after it already show the
  // new home character.
  DressupSetManager::SetHomeSettingCharaID(characterType);
  // The server's order: costume, music, picture, still; a missing still goes as it is held.
  co_await VestaireApiManager::CallSetCharacterApi(
      characterType, {costumeType, bgmType, backGroundType, movieStillType});
  // The scene may be left while the request runs.
  if (!self) co_return;
  VestaireUI::UpdateSelectCharacterIcons();
  PlayReaction(ReactionType::CollectionSetting);
}

void VestaireSystem::PlayReaction(ReactionType type) { StartCoroutine(PlayReactionProc(type)); }

// The reaction table is the one loaded last, and the shown character's is loaded only after his
// puppet: until then it is the home's character's (when the app opens on another) or the one shown
// before (after a change of character), whose line he would speak. His own is made sure of first.
Step VestaireSystem::PlayReactionProc(ReactionType type) {
  co_await HomeCsvManager::LoadCharacterCsv(characterType);
  const auto* rows = HomeCsvManager::GetConditionsByType(type);
  // A character without lines for this reaction stays silent, and the draw below never faces an
  // empty range.
  if (!rows || rows->empty()) co_return;
  // Three rows give 0, 1 or 2: the index is valid only because the upper bound is left out.
  const int pick = engine::Random::Range(0, static_cast<int>(rows->size()));
  PlayCharacterAction((*rows)[static_cast<size_t>(pick)].voiceID);
}

// Motion, voice and text are read from one row, so they belong together. An unknown path changes
// nothing.
void VestaireSystem::PlayCharacterAction(const std::string& voice_path) {
  const auto voice = Voice::VoicePathManager::GetVoiceData(voice_path);
  if (!voice) return;
  CharacterView::SetMotion(voice->setMotionID);
  Sound::Manager::PlayVoice(voice->voiceID, false);
  VestaireUI::PlayMessages({LineOf(*voice)});
  CharacterView::SetLipSynch();
}

void VestaireSystem::PlayBgm() const {
  const auto master = ResponseCache::GetMasterCollection(bgmType);
  // An unknown music leaves the present one playing.
  if (!master) return;
  // Asked before PlayBGM, which would change the answer.
  const bool playing = static_cast<bool>(Sound::Manager::CurrentBgmSource());
  Sound::Manager::PlayBGM(master->collection_code,
                          playing ? Sound::BgmFadeType::CrossFade : Sound::BgmFadeType::CutInOut,
                          playing ? kBgmCrossFadeSeconds : 0, true, "");
}

}  // namespace TAVRO::SceneVestaire
