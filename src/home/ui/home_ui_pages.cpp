/*
 * Sweeps go through ScrollPage to SetState, which closes the page being left, records the new one
 * in currentState and opens it, then sets the swipe area and the arrows from that state. The
 * widget card and the dock's list open and close apart from the pages, but their closing reads
 * currentState to decide on the blur. Opening and closing methods come in pairs that play opposite
 * clips. Editing is a flag on top of page 3, and leaving that page ends it.
 */
#include <algorithm>
#include <string>

#include "core/notice/notice_wid_manager.h"
#include "core/screen/safe_area_bounds.h"
#include "data/save/save_data.h"
#include "home/icons/app_menu_manager.h"
#include "home/scene/scene_home.h"
#include "home/ui/home_ui.h"
#include "missions/board/mission_ui.h"
#include "missions/entry.h"

// The three pages of the home and the editing of the app list.
namespace TAVRO::SceneHome::UI {
namespace {

using Scene = SceneHome;

constexpr int kPageCount = 3;

}  // namespace

void HomeUI::PlayIfAny(const Ref<Animation>& animation, std::string_view clip) {
  if (animation) animation->Play(clip);
}

void HomeUI::MoveToLayer(const Ref<GameObject>& object, OrbisUtil::Layer layer) {
  if (object) ChangeCanvasCamera(object->GetComponent<Canvas>(), layer);
}

// Closing runs while currentState still names the old page, and opening once it names the new one:
// ShowMissionBoard leads to StartMissionCheck, which starts its watch on Page1 alone. Going from
// Page1 to Page3 runs CloseMission and then OpenAppList, so Page_02_UI_Out is played after
// Page_02_UI_In. Setting the page already shown replays no page clips and just refreshes the
// controls.
void HomeUI::SetState(State state) {
  const State from = currentState;
  if (from == State::Page3 && state != State::Page3) CloseAppList();
  if (from == State::Page1 && state != State::Page1) CloseMission();
  currentState = state;
  if (state == State::Page3 && from != State::Page3) OpenAppList();
  if (state == State::Page2) UpdateViewPresentIcon();
  if (state == State::Page1 && from != State::Page1) OpenMission();
  // Comes after OpenMission, because the first visit to page 1 creates the canvas that the swipe
  // area is added to.
  SetSwipeObject();
  UpdatePageControls();
}

// On the missions page its own canvas takes the sweeps, in place of the default area.
void HomeUI::SetSwipeObject() {
  // Removed at once, so that a repeated call on page 1 does not leave two areas on the canvas,
  // each turning the page.
  if (addHomeSwipe) DestroyImmediate(addHomeSwipe);
  addHomeSwipe = nullptr;
  const Ref<Canvas> missionCanvas = MissionCanvas();
  if (currentState == State::Page1 && missionCanvas) {
    addHomeSwipe = missionCanvas->gameObject()->AddComponent<HomeSwipeEvent>();
    addHomeSwipe->OnMoveEvent() = {this, &HomeUI::OnSwipeEvent};
  }
  canvasSwipe->SetActive(!addHomeSwipe);
}

void HomeUI::ScrollPage(bool isNext) {
  // Page2 is 1, so next gives 2, which is Page3. Next from there gives 3 and previous from Page1
  // gives -1, and both are ignored.
  const int page = ToInt(currentState) + (isNext ? 1 : -1);
  if (page < 0 || page >= kPageCount) return;
  SetState(static_cast<State>(page));
}

void HomeUI::OnSwipeEvent(HomeSwipeEvent::EMoveDirection direction) {
  using Direction = HomeSwipeEvent::EMoveDirection;
  // The finger drags the pages: a sweep to the right brings the page on the left.
  if (direction == Direction::eRight) ScrollPage(false);
  if (direction == Direction::eLeft) ScrollPage(true);
}

void HomeUI::UpdatePageControls() {
  const bool missionBadge = currentState == State::Page2 && SceneMission::MissionBadgeCount() > 0;
  SetActive(buttonPageLeft2, missionBadge);
  // The two left arrows exclude each other: with missions waiting, the badged one stands in for
  // the plain one on page 2. On page 3 the badge is off, so the plain arrow shows except during
  // editing.
  SetActive(buttonPageLeft, currentState != State::Page1 && !missionBadge && !editingAppList);
  SetActive(buttonPageRight, currentState != State::Page3);
  for (int page = 0; page < static_cast<int>(layoutPageMarks.size()); ++page)
    layoutPageMarks[page]->SetActive(page == ToInt(currentState));
}

void HomeUI::OpenMission() {
  // Made before anything below reads missionUI, and kept by CloseMission, so later visits reuse
  // the same board.
  if (!missionUI) CreateMissionBoard();
  PlayIfAny(animationMissionPage, "Page_L_C");
  PlayIfAny(animationPage2, "Page_02_UI_Out");
  PlayIfAny(animationDock, "Page_02_UI_Out");
  PlayIfAny(animationEmote, "Page_02_Emote_Out");
  if (const auto area = missionUI->SafeArea()) area->gameObject()->SetActive(true);
  StartCoroutine(Scene::PlayCameraBlurIn());
  MoveToLayer(canvasDock, OrbisUtil::Layer::Default);
  SetAvtiveUI(UINumber::PLAYER_RANK, false);
  ShowMissionBoard();
}

void HomeUI::CloseMission() {
  PlayIfAny(animationMissionPage, "Page_C_L");
  PlayIfAny(animationPage2, "Page_02_UI_In");
  PlayIfAny(animationDock, "Page_02_UI_In");
  PlayIfAny(animationEmote, "Page_02_Emote_In");
  if (const auto area = missionUI->SafeArea()) area->gameObject()->SetActive(false);
  StartCoroutine(Scene::PlayCameraBlurOut());
  MoveToLayer(canvasDock, OrbisUtil::Layer::Modal);
  SetAvtiveUI(UINumber::PLAYER_RANK, true);
  SceneMission::SceneMission::SetOpenBoard(nullptr);
  // The watch stops, but a build or refresh under way goes on. If page 1 is still closed when that
  // ends, StartMissionCheck sees it and starts no new watch.
  missionCheckProc.Stop();
}

void HomeUI::OpenAppList() {
  PlayIfAny(animationPage3, "Page_R_C");
  PlayIfAny(animationPage2, "Page_02_UI_Out");
  PlayIfAny(animationEmote, "Page_02_Emote_Out");
  StartCoroutine(Scene::PlayCameraBlurIn());
  SetActive(buttonEdit, true);
  SetActive(buttonEditFix, false);
}

void HomeUI::CloseAppList() {
  // Leaving the list ends its editing, so that the layout is saved.
  if (editingAppList) EndEditAppList();
  PlayIfAny(animationPage3, "Page_C_R");
  PlayIfAny(animationPage2, "Page_02_UI_In");
  PlayIfAny(animationEmote, "Page_02_Emote_In");
  StartCoroutine(Scene::PlayCameraBlurOut());
  // Hidden after EndEditAppList, which shows this button again because currentState is still Page3
  // at that point.
  SetActive(buttonEdit, false);
  SetActive(buttonEditFix, false);
}

void HomeUI::CloseDockList() {
  if (toggleDockOpen && toggleDockOpen->isOn()) SetToggleValue(toggleDockOpen, false);
}

void HomeUI::OnToggleDock(bool on) {
  if (on) {
    OpenDock();
  } else {
    CloseDock();
  }
}

void HomeUI::OnToggleWidget(bool on) {
  if (on) {
    OpenWidget();
  } else {
    CloseWidget();
  }
}

void HomeUI::OpenWidget() {
  // The card takes touches while it is open; closed, it lets them through to what lies beneath.
  canvasGroupWidget->blocksRaycasts = true;
  PlayIfAny(animationWidget, "Widget_Open");
  StartCoroutine(Scene::PlayCameraBlurIn());
  ChangeCanvasCamera(MissionCanvas(), OrbisUtil::Layer::Default);
  for (const Ref<GameObject>& canvas : {canvasPage3, canvasDock})
    MoveToLayer(canvas, OrbisUtil::Layer::Default);
  MoveToLayer(canvasUpperTab, OrbisUtil::Layer::Default);
  ChangeCanvasCamera(canvasCommon, OrbisUtil::Layer::Default);
  // A sweep must not turn the page from under the card.
  if (addHomeSwipe) {
    addHomeSwipe->SetEnabled(false);
  } else {
    canvasSwipe->SetActive(false);
  }
}

void HomeUI::CloseWidget() {
  canvasGroupWidget->blocksRaycasts = false;
  PlayIfAny(animationWidget, "Widget_Close");
  if (currentState == State::Page2) StartCoroutine(Scene::PlayCameraBlurOut());
  ChangeCanvasCamera(MissionCanvas(), OrbisUtil::Layer::Modal);
  for (const Ref<GameObject>& canvas : {canvasPage3, canvasDock})
    MoveToLayer(canvas, OrbisUtil::Layer::Modal);
  MoveToLayer(canvasUpperTab, OrbisUtil::Layer::Modal);
  ChangeCanvasCamera(canvasCommon, OrbisUtil::Layer::Modal);
  if (addHomeSwipe) {
    addHomeSwipe->SetEnabled(true);
  } else {
    canvasSwipe->SetActive(true);
  }
}

void HomeUI::OpenDock() {
  PlayIfAny(animationDockAppList, "Dock_Open_02");
  // The dimming comes and goes with the list, as the dock's clips would bring it: ours animate the
  // list alone, and the dimming shown by nothing could never take the tap that closes the list.
  SetActive(buttonDockBG, true);
  StartCoroutine(Scene::PlayCameraBlurIn());
  // The dock's own canvas is left out here and the widget's is moved; OpenWidget does the reverse.
  for (const Ref<GameObject>& canvas : {canvasPage3, canvasWidget})
    MoveToLayer(canvas, OrbisUtil::Layer::Default);
  ChangeCanvasCamera(canvasCommon, OrbisUtil::Layer::Default);
}

void HomeUI::CloseDock() {
  PlayIfAny(animationDockAppList, "Dock_Close_02");
  SetActive(buttonDockBG, false);
  // The side pages keep the home softened behind them.
  if (currentState == State::Page2) StartCoroutine(Scene::PlayCameraBlurOut());
  for (const Ref<GameObject>& canvas : {canvasPage3, canvasWidget})
    MoveToLayer(canvas, OrbisUtil::Layer::Modal);
  ChangeCanvasCamera(canvasCommon, OrbisUtil::Layer::Modal);
}

void HomeUI::ChangeEditAppListMode() {
  editingAppList = true;
  SetActive(buttonEdit, false);
  SetActive(buttonEditFix, true);
  SetActiveCanvas(CanvasNumber::UPPER_TAB, false);
  SetActiveCanvas(CanvasNumber::PHONE, false);
  canvasWidget->SetActive(false);
  NoticeWidManager::SetEnable(false);
  if (appMenuManager) appMenuManager->SetEditing(true);
  UpdatePageControls();
}

void HomeUI::EndEditAppList() {
  editingAppList = false;
  // The edit button belongs to page 3, so ending the editing elsewhere does not bring it up.
  SetActive(buttonEdit, currentState == State::Page3);
  SetActive(buttonEditFix, false);
  SetActiveCanvas(CanvasNumber::UPPER_TAB, true);
  SetActiveCanvas(CanvasNumber::PHONE, true);
  canvasWidget->SetActive(true);
  NoticeWidManager::SetEnable(true);
  if (appMenuManager) appMenuManager->SetEditing(false);
  UpdatePageControls();
  Data::SaveData::Instance().Save();
}

// homeAnimation is not among them, so IsPlayingUIAnimation ignores the home's opening, while
// FinishUIAnimations ends it separately. Entries may be null, and both callers test for that.
std::array<Ref<Animation>, 6> HomeUI::UIAnimations() const {
  return {animationMissionPage, animationPage2,       animationPage3,
          animationDock,        animationDockAppList, animationWidget};
}

bool HomeUI::IsPlayingUIAnimation() const {
  return std::ranges::any_of(UIAnimations(),
                             // A clip on a hidden object does not run on: waited for, it would
                             // hold the home for good.
                             [](const Ref<Animation>& animation) {
                               return animation && animation->gameObject()->activeInHierarchy() &&
                                      animation->isPlaying();
                             });
}

void HomeUI::FinishUIAnimations() {
  const auto finish = [](const Ref<Animation>& animation) {
    if (!animation || !animation->gameObject()->activeInHierarchy()) return;
    for (const Ref<AnimationState>& state : animation->states()) {
      // The end depends on the direction: a clip of 0.5 s at speed 1 jumps to 0.5, and one at
      // speed -1 jumps to 0. Looping clips have no end and keep their time.
      if (state->enabled && !state->loop) state->time = state->speed < 0 ? 0 : state->length();
    }
    // Moving the time does not pose the objects by itself; Sample applies the end pose now instead
    // of at the next animation update.
    animation->Sample();
  };
  finish(homeAnimation);
  std::ranges::for_each(UIAnimations(), finish);
}

}  // namespace TAVRO::SceneHome::UI
