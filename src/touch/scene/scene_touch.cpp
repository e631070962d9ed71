/*
 * Carries a touch visit from its request to its return. PlayTouchScene fills the hand-over and
 * loads the scene; Awake and Start then pass control to the sequence manager, while other parts
 * read the hand-over through the static getters. LoadNextScene goes back to the scene noted at the
 * start, and OnDestroy stops the states before it removes the visit's singletons. The hand-over
 * lives outside the scene object, so its values stay until they are overwritten or cleared.
 */
#include "touch/scene/scene_touch.h"

#include "content/localize/localize_manager.h"
#include "content/sound/sound_manager.h"
#include "core/input/back_button_manager.h"
#include "core/input/event_system_instance.h"
#include "core/scene/scene_manager.h"
#include "core/ui/blur/camera_blur_effect.h"
#include "data/play_saves/suggestion_save_data_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "engine/host/application.h"
#include "net/api/suggestion.h"
#include "net/master/master_suggestion_data_manager.h"
#include "net/response_cache.h"
#include "shop/api_manager.h"
#include "touch/character/touch_character.h"
#include "touch/input/touch_manager.h"
#include "touch/item/grab_item_manager.h"
#include "touch/item/item_effect_creator.h"
#include "touch/item/item_ui_creator.h"
#include "touch/reaction/all_csv_load.h"
#include "touch/reaction/reaction_data_manager.h"
#include "touch/reaction/reaction_system.h"
#include "touch/sequence/sequence_manager.h"
#include "touch/suggestion/suggestion_data_manager.h"
#include "touch/system/touch_system.h"
#include "touch/ui/touch_ui.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/modal/modal_common.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::SceneTouch {
namespace {

using Common::Loading::LoadingManager;
using Localize::LocalizeManager;
using OrbisUtil::Scene::SceneManager;
using Tutorial::TutorialManager;
using Tutorial::TutorialStep;
using TutorialType = Network::TutorialType;

constexpr int kInProgress = 1;
constexpr float kBgmFadeSeconds = 0.5f;
// How long the back key and the touch inputs stay locked after the quit dialog is declined.
constexpr float kQuitNoLockSeconds = 0.5f;

/// What outlives a visit: which character, which suggestion and where to go afterwards.
struct HandOver {
  // Weak, so the hand-over does not keep a finished scene alive.
  Weak<SceneTouch> instance;
  SceneId nextScene = SceneId::Invalid;
  int charaID = 0;
  int charaNO = 0;
  int suggestionID = 0;
  int suggestionCode = 0;
  Ref<Texture> battleCurtainTexture;
  std::string debugStr;
};
// One object for the whole program, which is why PlayTouchScene can write to it before a
// SceneTouch exists.
HandOver& State() { return Global<HandOver>(); }

// The three gestures are switched together, so that none of them reaches the character while the
// quit dialog is open.
void SetTouchInputs(bool enabled) {
  TouchManager::EnableCharaTap() = enabled;
  TouchManager::EnableCharaSwipe() = enabled;
  TouchManager::EnableCharaShake() = enabled;
}

}  // namespace

COMPONENT(SceneTouch)

Ref<SceneTouch> SceneTouch::Instance() { return State().instance; }
void SceneTouch::SetInstance(const Ref<SceneTouch>& root) { State().instance = root; }
int SceneTouch::CharaID() { return State().charaID; }
int SceneTouch::CharaNO() { return State().charaNO; }
int SceneTouch::SuggestionID() { return State().suggestionID; }
int SceneTouch::SuggestionCode() { return State().suggestionCode; }
Ref<Texture> SceneTouch::BattleCurtainTexture() { return State().battleCurtainTexture; }
void SceneTouch::SetBattleCurtainTexture(Ref<Texture> texture) {
  State().battleCurtainTexture = std::move(texture);
}
const std::string& SceneTouch::DebugStr() { return State().debugStr; }
void SceneTouch::SetDebugStr(std::string text) { State().debugStr = std::move(text); }
// Null while no visit is running; the clip itself belongs to the scene.
Ref<AudioClip> SceneTouch::DummyVoice() {
  const Ref<SceneTouch> root = Instance();
  return root ? Ref<AudioClip>(root->dummyVoice) : nullptr;
}

bool SceneTouch::IsPlayFirstTutorial() {
  return IsPlayingProlpgueTutorial() && TouchSystem::RimitActionCount() == TouchSystem::ActionRimit;
}

bool SceneTouch::IsPlayingProlpgueTutorial() {
  return TutorialManager::IsTutorial(TutorialType::Prologue, TutorialStep::Touch);
}

void SceneTouch::PlayTouchScene(SceneId next) {
  HandOver& state = State();
  // The return scene is noted before anything can fail, so it is known even when the character
  // cannot be found.
  state.nextScene = next;
  const auto save = Data::SuggestionSaveDataManager::Get();
  // A suggestion in progress takes precedence over the offered one. With status 1 and id 7 in the
  // save, suggestion 7 is resumed whatever StartSuggestionID returns.
  const int id = save->suggestion_status == kInProgress
                     ? save->id
                     : Data::SuggestionSaveDataManager::StartSuggestionID();
  // The text doubles as the failure flag: BeginSequence opens its error dialog instead of starting
  // when it is not empty. It has to be cleared here, or an earlier failure would block this visit
  // too.
  state.debugStr = "";
  if (const auto master = Data::MasterSuggestionDataManager::GetDataFromSuggestionID(id)) {
    state.suggestionCode = master->SuggestionCode();
    if (const auto chara =
            Network::ResponseCache::GetMasterCharacterFromId(master->CharacterID())) {
      state.charaID = chara->character_id;
      state.charaNO = chara->no;
    } else {
      state.debugStr = fmt::format(
          "[SceneTouch.PlayTouchScene]キャラデータの取得に失敗:charaID[{}]", master->CharacterID());
    }
  } else {
    // The load below still goes ahead after a failure, with the character ids left as they were;
    // the error is shown inside the touch scene.
    state.debugStr = fmt::format(
        "[SceneTouch.PlayTouchScene]マスターサジェスチョンの取得に失敗:SuggestionID[{}]", id);
  }
  state.suggestionID = id;
  SceneManager::LoadAsync(SceneId::SceneTouch, true, true);
  ::Sound::Manager::StopBGM(kBgmFadeSeconds, false);
  ::Sound::Manager::StopVoice();
}

void SceneTouch::Awake() {
  SceneBase::Awake();
  // The first root keeps the place. OnDestroy gives it up only if it is this object, so destroying
  // a second root leaves the first one registered.
  if (!State().instance) State().instance = this;
  if (!seqMng) seqMng = New<Sequence::SequenceManager>();
}

void SceneTouch::Start() { seqMng->Start(this); }

void SceneTouch::OnEnable() {
  // Before this tutorial step the scene adds no back action of its own, so the quit dialog cannot
  // be opened from here.
  if (TutorialManager::IsTutorialLess(TutorialType::Prologue, TutorialStep::TeamEdit2)) return;
  BackButtonManager::SetBackAction({this, &SceneTouch::OnBackKey});
}

void SceneTouch::OnDisable() { BackButtonManager::DelBackAction({this, &SceneTouch::OnBackKey}); }

void SceneTouch::OnDestroy() {
  // The states run on the persistent host and would wake into the objects destroyed below.
  if (seqMng) seqMng->Stop();
  HandOver& state = State();
  if (state.instance.object() == this) state.instance = nullptr;
  ReAction::ReActionDataManager::DestroySingleton();
  ReAction::ReActionSystem::DestroySingleton();
  Item::GrabItemManager::DestroySingleton();
  ItemEffect::ItemEffectCreator::DestroySingleton();
  TouchManager::DestroySingleton();
  Suggestion::SuggestionDataManager::DestroySingleton();
  Loader::AllCSVLoad::DestroySingleton();
  // These two are placed in the scene, but a singleton outlives its scene: left alive, the next
  // visit's copies would be thrown away as duplicates and this visit's kept, whose templates,
  // cameras and character went with this scene.
  TouchSystem::DestroySingleton();
  Item::ItemUICreator::DestroySingleton();
  state.battleCurtainTexture = nullptr;
  // The offered suggestion is used up with the visit, so its id is reset for the next
  // PlayTouchScene.
  Data::SuggestionSaveDataManager::SetStartSuggestionID(0);
  SceneBase::OnDestroy();
}

// The touch scene is loaded over its opener, so if that scene is still loaded, removing this one
// is enough to uncover it. Otherwise the scene has to be loaded again, with SceneRoot standing in
// when no return scene was given.
void SceneTouch::LoadNextScene() {
  const SceneId next = State().nextScene;
  if (next != SceneId::Invalid && SceneManager::IsLoaded(next)) {
    SceneManager::UnloadAsync(SceneId::SceneTouch);
    return;
  }
  SceneManager::LoadAsync(next == SceneId::Invalid ? SceneId::SceneRoot : next, false, false);
}

void SceneTouch::EndSceneCommand() { StartCoroutine(EndSceneProc()); }

Step SceneTouch::EndSceneProc() {
  LoadingManager::SetSimpleLoading(true, false, true, false);
  // Input is off while the request is under way, so the player cannot start another action before
  // the reply. It is switched on again before the END state begins.
  EventSystemInstance::SetEnabled(false);
  auto request = New<Network::Api::SuggestionRetire>();
  request->post_data.suggestion_id = SuggestionID();
  co_await request->Send(Network::QueueType::Sync);
  LoadingManager::SetSimpleLoading(false, false, true, false);
  EventSystemInstance::SetEnabled(true);
  seqMng->Execute(Sequence::SequenceType::END);
}

void SceneTouch::CallShopApi() { StartCoroutine(CallShopApiProc()); }

// The pickup is set only after the shop list request has finished. CallShopApi returns at once, so
// its caller does not wait for either.
Step SceneTouch::CallShopApiProc() {
  co_await TAVRO::Shop::ApiManager::ShopGetList(nullptr, false, false);
  UI::TouchUI::SetPickup();
}

void SceneTouch::BlurInCamera2D(Action<> end_blur_action) {
  StartCoroutine(BlurProc("Camera_Blur_In", std::move(end_blur_action)));
}

void SceneTouch::BlurOutCamera2D(Action<> end_blur_action) {
  StartCoroutine(BlurProc("Camera_Blur_Out", std::move(end_blur_action)));
}

// The callback runs after the clip has stopped, not when it starts. Without animCamera2D nothing
// is played and the callback is not run.
Step SceneTouch::BlurProc(std::string clip, Action<> end_blur_action) {
  if (!animCamera2D) co_return;
  if (blurCamera2D) blurCamera2D->SetEnabled(true);
  animCamera2D->Play(clip);
  while (animCamera2D->isPlaying()) co_await NextFrame();
  if (end_blur_action) end_blur_action();
}

void SceneTouch::OnBackKey() {
  modal = Modal::ModalManager::Open2Button(
      Modal::Size::M, LocalizeManager::Get("MODAL_QUIT_TITLE"),
      LocalizeManager::Get("MODAL_QUIT_TEXT"), LocalizeManager::Get("MODAL_QUIT_NO"),
      {this, &SceneTouch::OnQuitNo}, LocalizeManager::Get("MODAL_QUIT_YES"),
      [] { Application::Quit(); });
  SetTouchInputs(false);
  StartCoroutine(WatchOpening());
}

Step SceneTouch::WatchOpening() {
  // The back key is held while the dialog's animation plays, so a second press cannot open another
  // dialog over it. A dialog that is already gone ends the wait at once.
  BackButtonManager::BackStop(true);
  while (modal && modal->isPlayAnim()) co_await NextFrame();
  BackButtonManager::BackStop(false);
}

// Puts the back action in place again, though it takes effect only once WatchClosing lifts the
// stop.
void SceneTouch::OnQuitNo() {
  BackButtonManager::SetBackAction({this, &SceneTouch::OnBackKey});
  StartCoroutine(WatchClosing());
}

// Touches come back last, half a second after the choice, so the tap that declined the dialog does
// not also count as a touch on the character.
Step SceneTouch::WatchClosing() {
  BackButtonManager::BackStop(true);
  co_await Seconds(kQuitNoLockSeconds);
  BackButtonManager::BackStop(false);
  SetTouchInputs(true);
}

}  // namespace TAVRO::SceneTouch
