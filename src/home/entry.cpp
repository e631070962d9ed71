/*
 * Gives the rest of the program one set of free functions for the home, so that callers need only
 * entry.h and not the home's own classes. Most calls are passed straight on to the launcher,
 * HomeSystem, SceneHome or the icon creator. Those that need the live home fetch its instance
 * first and do nothing, or answer false, when there is none. The calls that return a Step must be
 * awaited by a caller that wants to go on only after the work has ended.
 */
#include "home/entry.h"

#include "home/events/event_list_ui.h"
#include "home/icons/app_icon_creator.h"
#include "home/launcher/launcher.h"
#include "home/pickup/modal_pickup.h"
#include "home/popups/modal_anniversary.h"
#include "home/scene/scene_home.h"
#include "home/sequence/sequence_manager.h"
#include "home/system/home_system.h"
#include "home/ui/home_ui.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::Home {

using Bar = ::TAVRO::Launcher::Launcher;

bool IsLauncherExist() { return Bar::IsExist(); }
bool IsLauncherEnabled() { return Bar::Enable(); }
void SetLauncherEnable(bool enable) { Bar::SetEnable(enable); }
bool IsLauncherOpen() { return Bar::IsOpen(); }
// Hands on the bar's own step without waiting here; the same goes for InitializeLauncher.
Step CloseLauncher(bool enableTapBlock) { return Bar::Close(enableTapBlock); }
Step InitializeLauncher() { return Bar::Initialize(); }
void RegistOnLauncherPress(Action<> action, bool isPlayOneShot, bool sceneLoadedOnly) {
  Bar::RegistOnPressIconEvent(std::move(action), isPlayOneShot, sceneLoadedOnly);
}
void UnRegistOnLauncherPress(const Action<>& action) { Bar::UnRegistOnPressIconEvent(action); }

std::vector<Ref<Transform>> PhoneCanvasChildren() {
  return SceneHome::UI::HomeUI::CanvasPhoneChildren();
}

void CloseEventListImmediate() { SceneHome::UI::EventList::EventListUI::CloseViewImmediate(); }

void PlayHomeScene(bool bLockAnim, bool bAddive, bool bActive, int openEventId) {
  SceneHome::SceneHome::PlayHomeScene(bLockAnim, bAddive, bActive, openEventId);
}

// Needs both the scene and its sequence manager, and then the MAIN sequence; in any other sequence
// the answer is false even though the home exists.
bool IsHomeWaiting() {
  const Ref<SceneHome::SceneHome> home = SceneHome::SceneHome::Instance();
  const Ref<SceneHome::Sequence::SequenceManager> sequences =
      home ? home->SequenceManager() : nullptr;
  return sequences && sequences->CurrentSequence == ToInt(SceneHome::Sequence::SequenceType::MAIN);
}

void UpdateAppIconBadge(Network::HomeIcon icon) { SceneHome::HomeSystem::UpdateAppIconBadge(icon); }
void ResetViewEvent() { SceneHome::HomeSystem::ResetViewEvent(); }
Step CallGetHomeDataApi() { return SceneHome::SceneHome::CallGetHomeDataApi(); }
void SetAnniversaryEventId(int eventId) { SceneHome::HomeSystem::SetAnniversaryEventId(eventId); }
// Goes to SceneHome, while SetAnniversaryEventId goes to HomeSystem. AnniversaryEventId asks
// HomeSystem, so it pairs with that setter and not with this one.
void SetAnniversaryOnEntry(int eventId) { SceneHome::SceneHome::SetAnniversaryId(eventId); }
int AnniversaryEventId() { return SceneHome::HomeSystem::AnniversaryEventId(); }
void MarkVestaireChanged() { SceneHome::HomeSystem::SetIsChangeVestaire(true); }

namespace {

// The one path by which the canvas switches below reach the home. The system and its UI are
// checked separately, so a call made when either is absent has no effect.
void SetHomeCanvas(SceneHome::UI::HomeUI::CanvasNumber canvas, bool active) {
  const Ref<SceneHome::HomeSystem> home = SceneHome::HomeSystem::Instance();
  if (!home) return;
  if (const Ref<SceneHome::UI::HomeUI> ui = home->UI()) ui->SetActiveCanvas(canvas, active);
}

}  // namespace

void SetUpperTabActive(bool active) {
  SetHomeCanvas(SceneHome::UI::HomeUI::CanvasNumber::UPPER_TAB, active);
}

void SetPhoneCanvasActive(bool active) {
  SetHomeCanvas(SceneHome::UI::HomeUI::CanvasNumber::PHONE, active);
}

// Switches three canvases one by one. The upper tab and the phone canvas are not among them and
// keep their state, so an app can hide the home's screen and leave the tab bar up.
void SetHomeScreenActive(bool active) {
  for (const auto canvas :
       {SceneHome::UI::HomeUI::CanvasNumber::UI, SceneHome::UI::HomeUI::CanvasNumber::CHARA,
        SceneHome::UI::HomeUI::CanvasNumber::BG})
    SetHomeCanvas(canvas, active);
}

StepOf<bool> OpenEventTopOverHome(Shared<Data::EventData> event, Action<> closeAct) {
  const Ref<SceneHome::HomeSystem> home = SceneHome::HomeSystem::Instance();
  // `closeAct` is not run on this path, so a caller that gets false must do its own closing work.
  if (!home) co_return false;
  co_await home->OpenEventTopModalProc(std::move(event), std::move(closeAct), false);
  // Reached only after the awaited step has ended, so true tells that the hub's opening step has
  // run through, not merely that it began.
  co_return true;
}

Step OpenAnniversary(int eventId) {
  co_await Modal::ModalManager::OpenAnniversary<Modal::ModalAnniversary>(eventId, false);
}

std::string AppNameText(Network::HomeIcon type, int eventId) {
  return SceneHome::UI::AppIconCreator::GetAppNameText(type, eventId);
}

std::string EventIconTexPath(int eventId) {
  return SceneHome::UI::AppIconCreator::CreateEventIconTexPath(eventId);
}

void SetEventIconTexture(const Ref<engine::Image>& image, int eventId,
                         engine::Action<bool> onLoaded) {
  // The type of the second argument picks the SetTexture overload: an event id here, a texture
  // type in SetAppIconTexture.
  SceneHome::UI::AppIconCreator::SetTexture(image, eventId, std::move(onLoaded));
}

void LoadIconPicture(const Ref<engine::Image>& image, const std::string& path) {
  SceneHome::UI::AppIconCreator::LoadTexture(image, path);
}

void SetAppIconTexture(const Ref<engine::Image>& image, AppIconPaths::TexType texType,
                       engine::Action<bool> onLoaded) {
  SceneHome::UI::AppIconCreator::SetTexture(image, texType, "", std::move(onLoaded));
}

std::vector<int> QuestMapEventIds() {
  std::vector<int> ids;
  for (const auto& icon : Bar::GetEventIcons(false, true, false))
    ids.push_back(icon && icon->Data ? icon->EventID() : 0);
  return ids;
}

namespace {

using Modal::Pickup::ModalPickup;

// Shared by the gacha and the event showcase, which differ only in `from`. The card and the parent
// come in by value, so the coroutine holds them for as long as it waits.
Step OpenPickup(Shared<Network::Response::AppealCard> appealCard, ModalPickup::From from,
                bool bRevival, Ref<engine::Transform> parent) {
  const auto pickup =
      Modal::ModalManager::OpenFeature<ModalPickup>(ModalPickup::kTemplatePath, parent);
  // Without a dialog the step simply ends, which a caller cannot tell from a showcase the player
  // has closed.
  if (!pickup) co_return;
  // The opener may lie over the other dialogs; the showcase goes over it.
  pickup->ChangeSortingLayer();
  // Awaited inside this coroutine, so `pickup` keeps its reference until the showcase's step has
  // ended.
  co_await pickup->Open(std::move(appealCard), from, bRevival);
}

}  // namespace

// Not a coroutine itself: it moves its arguments into OpenPickup and returns that step, so nothing
// here has to outlive the call.
Step OpenGachaPickup(Shared<Network::Response::AppealCard> appealCard, bool bRevival,
                     Ref<engine::Transform> parent) {
  return OpenPickup(std::move(appealCard), ModalPickup::From::Gacha, bRevival, std::move(parent));
}

Step OpenEventPickup(Shared<Network::Response::AppealCard> appealCard, bool bRevival,
                     Ref<engine::Transform> parent) {
  return OpenPickup(std::move(appealCard), ModalPickup::From::Event, bRevival, std::move(parent));
}

}  // namespace TAVRO::Home
