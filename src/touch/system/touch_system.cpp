/*
 * Holds the state of a visit and joins input, character, message box, sound and server replies for
 * the sequence states. An action runs from TouchManager's input through the character's reaction
 * into the relation total, the message text and the count of actions left. Lines and voices take
 * separate ways: the text goes to the UI at once, while the voice paths wait here until
 * GetMsgBeginEvents turns them into callbacks for the message cycle. The present and the closing
 * line come from the latest server reply, so the last report must have finished before they are
 * asked for.
 */
#include "touch/system/touch_system.h"

#include "core/input/multi_input_system.h"
#include "data/characters/character_manager.h"
#include "data/items/item_data_manager.h"
#include "touch/character/touch_character.h"
#include "touch/input/touch_manager.h"
#include "touch/item/grab_item_manager.h"
#include "touch/reaction/all_csv_load.h"
#include "touch/reaction/reaction_data_manager.h"
#include "touch/reaction/reaction_system.h"
#include "touch/suggestion/api_manager.h"
#include "touch/suggestion/suggestion_data_manager.h"
#include "touch/system/touch_sound_system.h"
#include "touch/ui/touch_ui.h"

namespace TAVRO::SceneTouch {
namespace {

using Character::TouchCharacter;
using ReAction::ReActionSystem;
using UI::TouchUI;
using Util::Sound::SeId;
using WholeInput::MultiInputSystem;

// Keeps the order and drops blank lines, so that they neither reach the box nor count as words:
// {"a", "", "b"} becomes two lines.
std::vector<std::string> WithoutEmpty(const std::vector<std::string>& lines) {
  std::vector<std::string> kept;
  for (const auto& line : lines)
    if (!line.empty()) kept.push_back(line);
  return kept;
}

Ref<TouchCharacter> Chara() { return TouchSystem::Character(); }

/// The record of the latest report of this visit that the server accepted, and its result.
Shared<Network::Response::SuggestionResult> LastResult() {
  // Null when there is no reply or the latest report failed, so callers have to test the result
  // before they look for a present or a closing line.
  const auto reply = APIManager::LastTouchReply();
  return reply ? reply->suggestion_result : nullptr;
}

}  // namespace

COMPONENT(TouchSystem)

bool& TouchSystem::isEnableReaction() {
  // The switch lives outside the component, so it can be read and set without an instance. Callers
  // get a reference and change it by assignment; it starts switched on.
  struct Switch {
    bool on = true;
  };
  return Global<Switch>().on;
}

void TouchSystem::Awake() {
  BehaviourSingleton::Awake();
  if (IsDestroy) return;
}

Ref<TouchCharacter> TouchSystem::Character() {
  // This accessor and the camera and canvas ones below answer null without an instance, so they
  // can be asked while the scene comes or goes. Functions that go straight to Instance(), such as
  // SetTotalRelationPoint, count on the component being there.
  return IsExistInstance() ? Ref<TouchCharacter>(Instance()->character) : nullptr;
}
Ref<Camera> TouchSystem::Camera2D() {
  return IsExistInstance() ? Ref<Camera>(Instance()->camera2d) : nullptr;
}
Ref<Camera> TouchSystem::CameraChara() {
  return IsExistInstance() ? Ref<Camera>(Instance()->cameraChara) : nullptr;
}
Ref<Camera> TouchSystem::Camera2d_Collider() {
  return IsExistInstance() ? Ref<Camera>(Instance()->camera2d_Collider) : nullptr;
}
Ref<Canvas> TouchSystem::Canvas2dChara() {
  return IsExistInstance() ? Ref<Canvas>(Instance()->canvas2dChara) : nullptr;
}
std::vector<TouchSystem::StatusOfItemUse>& TouchSystem::StatusOfItemUses() {
  return Instance()->statusOfItemUses;
}
bool TouchSystem::IsUseItem() { return Instance()->isUseItem; }

void TouchSystem::SetIsUseItem(bool used) { Instance()->isUseItem = used; }

void TouchSystem::UpdateRelationLevel_Chara(int level) {
  if (const Ref<Character::TouchCharacter> chara = Character()) chara->UpdateRelationLevel(level);
}

void TouchSystem::SetRelationGaugeValue(float value) {
  if (const Ref<Character::TouchCharacter> chara = Character()) chara->SetRelationGaugeValue(value);
}

void TouchSystem::EmoteCharaUnload() {
  if (const Ref<Character::TouchCharacter> chara = Character()) chara->UnLoad();
}
int TouchSystem::TotalRelationPoint() {
  return IsExistInstance() ? Instance()->totalRelationPoint : 0;
}
void TouchSystem::SetTotalRelationPoint(int points) { Instance()->totalRelationPoint = points; }
std::vector<std::string>& TouchSystem::VoicePaths() { return Instance()->voicePaths; }
bool TouchSystem::IsEnableHighTouch() { return IsExistInstance() && Instance()->isEnableHighTouch; }
int TouchSystem::RimitActionMax() { return Instance()->rimitActionMax; }
int TouchSystem::RimitActionCount() { return Instance()->rimitActionCount; }
void TouchSystem::SetRimitActionCount(int spent) {
  // Takes the number of actions already spent, not the number left: with a limit of 5 and 2 spent,
  // 3 remain. Initialize must have set the limit before, and it would refill the count if it ran
  // afterwards.
  Instance()->rimitActionCount = Instance()->rimitActionMax - spent;
}
void TouchSystem::IsEnableTap(bool enabled) { Instance()->isEnableTap = enabled; }

Character::ReturnPresentActionInfo TouchSystem::GetReturnPresentActionInfo() {
  const Ref<TouchCharacter> chara = Chara();
  return chara ? chara->GetReturnPresentActionInfo() : Character::ReturnPresentActionInfo{};
}
bool TouchSystem::IsReturnPresent() { return Chara() && Chara()->IsReturnPresent(); }
void TouchSystem::SetIsReturnPresent(bool present) {
  if (const Ref<TouchCharacter> chara = Chara()) chara->SetIsReturnPresent(present);
}

const std::map<std::string, ItemPreference>& TouchSystem::GetGetItemPreferenceFromItemCode() {
  // The function returns a reference, so the empty answer has to outlive the call.
  static const std::map<std::string, ItemPreference> kNone;
  const Ref<TouchCharacter> chara = Chara();
  return chara ? chara->ItemPreferencesFromItemCode() : kNone;
}

const std::map<std::string, InputType>& TouchSystem::GetInputTypes() {
  return TouchManager::InputTypes();
}
const std::map<std::string, CharaPartType>& TouchSystem::GetCharaPartTypes() {
  return TouchManager::CharaPartTypes();
}
const std::map<std::string, ReactionResult>& TouchSystem::GetReactionResults() {
  return TouchCharacter::ReactionResults();
}
const std::map<std::string, ItemPreference>& TouchSystem::GetItemPreferenceFromTableString() {
  return TouchCharacter::ItemPreferencesFromTableString();
}

Step TouchSystem::CreateDatas() {
  // The suggestion table is built from rows that this load brings in, so it has to be awaited
  // first.
  co_await Loader::AllCSVLoad::Load();
  Suggestion::SuggestionDataManager::Initialize();
}

Step TouchSystem::InitializeCharacter(int chara_id) {
  const Ref<TouchSystem> self = Instance();
  if (!self->character) co_return;
  const auto record = Data::CharacterManager::GetById(chara_id);
  // A character without a record still gets initialised, with the default relation values and an
  // empty name text.
  Character::RelationAllInfo info;
  if (record) {
    info.relationLevel = record->Ll();
    info.relationGaugeValue = static_cast<float>(record->RelativeLp());
    info.needRelationValue = record->Lp();
  }
  co_await self->character->Initialize(chara_id, info);
  // The wait above can span frames in which the component goes away, so it is checked again before
  // its members are used.
  if (!self) co_return;
  // Follows the character's own initialisation, because it also switches that character's
  // high-touch collider.
  self->InitializeReactionParams();
  const auto master = record ? record->MasterCharacter() : nullptr;
  if (const Ref<TouchUI> ui = TouchUI::Instance()) ui->SetNameText(master ? master->title : "");
}

void TouchSystem::InitializeReactionParams() {
  ReAction::ReActionDataManager::Initialize();
  ReActionSystem::Initialize();
  // Read only after both managers are set up. The flag and the collider are set together here, and
  // HighTouchColliderControl later turns them off together.
  isEnableHighTouch = ReAction::ReActionDataManager::isEnableHighTouch();
  if (character) character->SetActiveHighTouchCollider(isEnableHighTouch);
}

void TouchSystem::Initialize(int chara_id) {
  const Ref<TouchSystem> self = Instance();
  self->statusOfItemUses.clear();
  if (const Ref<TouchUI> ui = TouchUI::Instance()) ui->Initialize(ActionRimit, chara_id);
  // A visit starts with its full count. When actions were already spent, SetRimitActionCount
  // lowers it afterwards.
  self->rimitActionMax = self->rimitActionCount = ActionRimit;
}

void TouchSystem::IntroReaction() {
  if (const Ref<TouchCharacter> chara = Chara()) chara->SetFirstWordsAndMotions();
}

void TouchSystem::StartCharaProcess(const std::vector<std::string>& words) {
  if (Chara()) Instance()->SetMessageText(WithoutEmpty(words), true);
}

InputAllInfo TouchSystem::CheckTouchCharacter() {
  InputAllInfo info;
  if (isEnableReaction()) {
    TouchManager::UpdateInput();
    info = TouchManager::GetInputAllInfo();
  } else {
    // While reactions are off, the input state is reset instead of updated and the caller gets a
    // default InputAllInfo.
    TouchManager::InitInputInfo(true);
  }
  // Runs whether reactions are on or off, so an item that is no longer held is removed in either
  // case.
  if (!Item::GrabItemManager::IsGrabbingItem()) Item::GrabItemManager::DeleteGrabItem();
  return info;
}

void TouchSystem::ActionCharacter() {
  const Ref<TouchSystem> self = Instance();
  // Takes the input that the last update left in TouchManager; nothing is polled here, so
  // CheckTouchCharacter has to come first.
  const InputAllInfo info = TouchManager::GetInputAllInfo();
  Character::ReActionResultParam result;
  if (const Ref<TouchCharacter> chara = Chara()) result = chara->ReAction(info);
  // The total may drop below zero during the visit; CheckMinusTotalRelationPoint clamps it once at
  // the end.
  self->totalRelationPoint += result.upeerRelationValue;
  // A NONE result leaves the message and the list of results as they were, yet the action below is
  // still spent.
  if (result.resultType != ReactionResult::NONE) {
    self->actionResults.push_back(result.resultType);
    self->SetMessageText(result.reactionStr, true);
  }
  ReActionSystem::UpdateCharacterReactionTable_Input();
  self->CountDownActionRimitNum(-1);
}

void TouchSystem::HighTouchColliderControl() {
  const Ref<TouchSystem> self = Instance();
  // Works once: after the first call the flag is down and later calls return here, until
  // InitializeReactionParams sets it again.
  if (!self->isEnableHighTouch) return;
  if (self->character) self->character->SetActiveHighTouchCollider(false);
  self->isEnableHighTouch = false;
}

bool TouchSystem::IsTap() {
  // A tap counts when the touch ends, not when it begins, and only while taps are enabled.
  return Instance()->isEnableTap &&
         MultiInputSystem::GetTouchInfo() == MultiInputSystem::MultiTouchInfo::ENDED;
}

bool TouchSystem::IsRestActionCount() { return Instance()->rimitActionCount > 0; }

std::vector<Action<>> TouchSystem::GetMsgBeginEvents() {
  const Ref<TouchSystem> self = Instance();
  // Cleared first, so that the voices of an earlier message are not played again.
  self->msgBeginEvents.clear();
  for (const std::string& voice : self->voicePaths) {
    // The callback keeps its own copy of the path, so a later change of voicePaths cannot alter
    // it. Two paths give two callbacks, in the same order.
    self->msgBeginEvents.emplace_back(self.get(),
                                      [voice] { TouchSoundSystem::PlayVoice(voice, false); });
  }
  return self->msgBeginEvents;
}

void TouchSystem::ExecuteIgnore() { TouchManager::OrderActionIgnore(); }

int TouchSystem::GetUpeerRelationValue(ReactionResult result) {
  return Chara() ? RelationPointOf(result) : 0;
}

// More than a question: when there is a present, its data is also stored in the character, where
// CreateReturnPresent picks it up. Calling it again stores the same reply again.
bool TouchSystem::IsCreateReturnPresent() {
  const auto result = LastResult();
  if (!result || !result->last_present) return false;
  const auto& present = *result->last_present;
  // Either an item id or a card id other than 0 is enough.
  const bool exists =
      present.rewaid_item_id != 0 || (present.card_result && present.card_result->card_id != 0);
  if (exists) SetReturnPresentInfo(present);
  return exists;
}

void TouchSystem::SetReturnPresentInfo(
    const Network::Response::SuggestionResult::LastPresent& lastPresent) {
  const Ref<TouchCharacter> chara = Chara();
  if (!chara) return;
  // The info is edited as a local copy, so the changes count only once SetReturnPresentActionInfo
  // hands it back at the end.
  auto info = chara->GetReturnPresentActionInfo();
  const auto& card = lastPresent.card_result;
  // A card needs both a result type and an id other than 0; otherwise the reward item and its
  // count are taken.
  if (card && card->result_type != 0 && card->card_id != 0) {
    info.card_id = card->card_id;
    info.card_type = card->card_type;
    info.card_lv = card->card_lv;
  } else {
    info.returnPresentID = lastPresent.rewaid_item_id;
    info.itemCount = lastPresent.reward_count;
  }
  const auto lines = ReActionSystem::GetWordsAndMotions(lastPresent.word_code);
  info.words_returnPresent = lines.words;
  info.motions_returnPresent = lines.motions;
  chara->SetReturnPresentActionInfo(info);
}

void TouchSystem::InitReturnPresentInfo() {
  const Ref<TouchCharacter> chara = Chara();
  if (!chara) return;
  auto info = chara->GetReturnPresentActionInfo();
  info.returnPresentID = -1;
  info.words_returnPresent = {""};
  info.motions_returnPresent = {""};
  chara->SetReturnPresentActionInfo(info);
  chara->SetIsReturnPresent(false);
}

Step TouchSystem::CreateReturnPresent() {
  const Ref<TouchSystem> self = Instance();
  const Ref<TouchUI> ui = TouchUI::Instance();
  const auto info = GetReturnPresentActionInfo();
  // The flag is shared with the callback, so a picture that arrives after this coroutine has ended
  // still writes to live memory. For the same reason the callback is tied to no owner.
  auto loaded = std::make_shared<bool>(false);
  const Action<> onLoaded{kNoOwner, [loaded] { *loaded = true; }};
  // A card goes before an item: the item id is looked up only when there is no card id.
  if (ui && info.card_id != 0) {
    auto card = MakeShared<Network::Response::CardResult>();
    card->card_id = info.card_id;
    card->card_type = info.card_type;
    card->card_lv = info.card_lv;
    ui->CreateReturnPresentItem(card, onLoaded);
  } else if (ui) {
    ui->CreateReturnPresentItem(Data::ItemDataManager::Get(info.returnPresentID), info.itemCount,
                                onLoaded);
  }
  // A present without icon (no box, or nothing to show) never reports a loaded picture: waiting
  // for it would hold the visit behind the loading overlay for good.
  if (ui && ui->HasReturnPresentIcon()) {
    while (!*loaded) co_await NextFrame();
  }
  // Started beside this coroutine and not awaited, so the thanks and the sound below begin while
  // the present is still appearing.
  if (ui) self->StartCoroutine(ui->PlayAppearPresentAnimation());
  const Ref<TouchCharacter> chara = Chara();
  if (!chara) co_return;
  const auto thanks = chara->ReturnPresentReaction();
  self->SetMessageText(WithoutEmpty(thanks.words), true);
  chara->SetMotion(thanks.motions);
  // Nothing is spoken yet: the paths are stored for the message cycle, which fetches them through
  // GetMsgBeginEvents.
  self->voicePaths = thanks.voicePaths;
  TouchSoundSystem::PlaySE(SeId::meeting010, false);
}

void TouchSystem::SetEndReactionWordAndMotion() {
  const auto result = LastResult();
  // A missing or failed reply, or one without a closing result, ends the call before any text,
  // motion, voice or sound is set.
  if (!result || !result->finish_result) return;
  const Ref<TouchSystem> self = Instance();
  const auto closing = ReActionSystem::GetEndReAction(result->finish_result->word_code);
  if (const Ref<TouchCharacter> chara = Chara()) chara->SetMotion(closing.motions);
  self->SetMessageText(WithoutEmpty(closing.words), true);
  self->voicePaths = closing.voicePaths;
  // The sound follows the reaction table in force at the end of the visit. The two good levels
  // share one sound, and a name not listed here plays none.
  const std::string level = ReActionSystem::CurrentTableName();
  if (level == "GOOD" || level == "VERYGOOD") TouchSoundSystem::PlaySE(SeId::meeting013, false);
  if (level == "NORMAL") TouchSoundSystem::PlaySE(SeId::meeting014, false);
  if (level == "BAD") TouchSoundSystem::PlaySE(SeId::meeting015, false);
}

void TouchSystem::CheckMinusTotalRelationPoint() {
  int& total = Instance()->totalRelationPoint;
  // Clamping once at the end differs from clamping after each action: 3 points, then -5 and +4,
  // end at 2, while a clamp at each step would give 4. ResultSequence calls this before it hands
  // the total to the relation popup.
  total = std::max(total, 0);
}

void TouchSystem::AddBondParams() {
  const auto& types = ReActionSystem::InputTableTypesFromString();
  const auto found = types.find(ReActionSystem::CurrentTableName());
  // The table's name is stored as its enum value, with NONE for a name that the map does not know.
  PlayParameter::PlayParameter::SkinshipResult() =
      found == types.end() ? InputTableType::NONE : found->second;
}

void TouchSystem::SetMessageText(const std::vector<std::string>& msg, bool isWord) {
  // The character has to know how many lines the box was given, so blank lines must be removed by
  // the caller before this point.
  if (isWord && character) character->SetWordNum(static_cast<int>(msg.size()));
  if (const Ref<TouchUI> ui = TouchUI::Instance()) ui->SetMessageText(msg);
}

void TouchSystem::CountDownActionRimitNum(int subValue) {
  // At zero nothing happens, not even a redraw of the marks. The value is added, so an action is
  // spent by passing -1: 3 becomes 2.
  if (rimitActionCount <= 0) return;
  rimitActionCount += subValue;
  if (const Ref<TouchUI> ui = TouchUI::Instance()) ui->UpdateRimitCountMarks();
}

void TouchSystem::SetParentOn2DCanvas(const Ref<Transform>& child) {
  const Ref<TouchSystem> self = Instance();
  if (self->canvas2d && child) child->SetParent(self->canvas2d->transform(), true);
}

}  // namespace TAVRO::SceneTouch
