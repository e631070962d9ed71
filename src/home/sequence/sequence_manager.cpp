/*
 * Registers the home's states and holds the helpers they share for leaving the home and for hiding
 * or showing it. SetExits hands actions built by EnterAction to HomeSystem and AppSceneManager,
 * and running one switches state through the home's own SequenceManager. The canvas helpers look
 * up HomeUI on each call and leave the canvases alone when there is none.
 */
#include "home/sequence/sequence_manager.h"

#include "core/app/app_scene_manager.h"
#include "data/dressup/dressup_set_manager.h"
#include "data/service/user_manager.h"
#include "home/scene/scene_home.h"
#include "home/system/home_system.h"
#include "home/ui/home_ui.h"
#include "login_bonus/entry.h"

namespace TAVRO::SceneHome::Sequence {

void SequenceManager::Start(const Ref<SceneHome>& owner) {
  Register<BeginSequence>(SequenceType::BEGIN);
  Register<LockScreenSequence>(SequenceType::LOCK_SCREEN);
  Register<MainSequence>(SequenceType::MAIN);
  Register<SkinShipSequence>(SequenceType::SKINSHIP);
  Register<AppScreenSequence>(SequenceType::APP_SCREEN);
  Register<TutorialSequence>(SequenceType::TUTORIAL);
  SequenceManagerBase::Start(owner);
}

Action<> EnterAction(const Ref<SceneHome>& home, SequenceType seq,
                     Shared<Util::Sequence::SequenceOptionBase> option) {
  // The lambda holds the home weakly and locks it only when run, so a stored exit does nothing
  // once the home is gone.
  return {home, [home = Weak<SceneHome>(home), seq, option] {
            if (const Ref<SceneHome> live = home) live->SequenceManager()->Execute(seq, option);
          }};
}

void SetExits(const Ref<SceneHome>& home,
              const Shared<Util::Sequence::SequenceOptionBase>& option) {
  HomeSystem::SetOnPlaySkinShip(EnterAction(home, SequenceType::SKINSHIP, option));
  App::AppSceneManager::OnPlayAppScene(EnterAction(home, SequenceType::APP_SCREEN, option));
}

namespace {

using Canvas = UI::HomeUI::CanvasNumber;

void ShowCanvases(bool shown, std::initializer_list<Canvas> canvases) {
  const Ref<UI::HomeUI> ui = UI::HomeUI::Instance();
  if (!ui) return;
  for (const Canvas canvas : canvases) ui->SetActiveCanvas(canvas, shown);
  // This follows `shown` whatever the list holds, even for a list without Canvas::UI.
  ui->SetEnableHomeUICanvas(shown);
}

}  // namespace

void ShowHomeUnderApps(bool shown) {
  ShowCanvases(shown, {Canvas::CHARA, Canvas::UI, Canvas::BG, Canvas::UPPER_TAB});
  // The apps draw with the home's screen camera, which must not soften them.
  if (const auto home = SceneHome::Instance(); home && !shown) home->SetCameraBlur(false);
}

void ShowHomeUnderVisit(bool shown) {
  ShowCanvases(shown, {Canvas::UI, Canvas::CHARA, Canvas::UPPER_TAB, Canvas::PHONE});
}

void CreateHomeBackGround() {
  const auto user = Data::UserManager::GetCurrentUser();
  const auto set = user ? Data::DressupSetManager::GetData(user->set_character_id) : nullptr;
  // Without a user, a dress-up set or a HomeUI, nothing is built here.
  if (const auto ui = UI::HomeUI::Instance(); ui && set) ui->CreateBackGroundObject(set->ImageID());
}

StepOf<bool> PlayLoginBonusLeftHome() {
  // Read before the playback, since afterwards an older load looks like a new one: false then true
  // gives true, true then true gives false.
  const bool loadingBefore = App::AppSceneManager::IsLoading();
  co_await SceneLoginBonus::PlayLoginBonus(SceneHome::ResponseLoginBonus());
  co_return !loadingBefore && App::AppSceneManager::IsLoading();
}

}  // namespace TAVRO::SceneHome::Sequence
