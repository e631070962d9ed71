/*
 * Lets the player pick a movie category from a window that blurs the screen and switches the home
 * launcher off while it is active. Init builds one toggle per category; choosing one reports its
 * id through OnSelectCategory and then closes the window. Open and Close play an animation, and
 * taps are ignored while it runs. The button drives the window and learns of every close through
 * OnClose, which keeps its arrow right however the window was closed.
 */
#include "umbracast/list/filter_window.h"

#include "core/input/back_button_manager.h"
#include "core/ui/blur/camera_blur_effect.h"
#include "data/videos/movie_data_manager.h"
#include "home/entry.h"

namespace TAVRO::SceneUmbracast {
namespace {

using ::TAVRO::BackButtonManager;

}  // namespace

COMPONENT(::TAVRO::SceneUmbracast::FilterWindow)
COMPONENT(::TAVRO::SceneUmbracast::FilterButton)

void FilterWindow::Awake() {
  UIBase::Awake();
  if (const Ref<Scene> scene = gameObject()->scene())
    blur = CameraBlurEffect::FindInScene(*scene, "2D");
}

void FilterWindow::OnEnable() {
  UIBase::OnEnable();
  // If the fade does not start, the blur is simply switched on.
  if (blur && !blur->FadeIn(kBlur2DClips)) blur->SetEnabled(true);
  // Remembered so that OnDisable restores the launcher as it was, rather than always enabling it.
  bLauncherEnabled = Home::IsLauncherEnabled();
  Home::SetLauncherEnable(false);
}

void FilterWindow::OnDisable() {
  if (blur) blur->SetEnabled(false);
  Home::SetLauncherEnable(bLauncherEnabled);
  UIBase::OnDisable();
}

void FilterWindow::Init(int initialCategoryId) {
  SetActive(toggleTemplate, false);
  // Init can run again on each build of the screen; the old toggles go first, or the categories
  // would appear twice.
  RemoveAll();
  for (const auto& category : Data::MovieDataManager::Categories()) {
    const Ref<ToggleFilter> toggle =
        Instantiate<ToggleFilter>(toggleTemplate->gameObject(), scrollRect->content);
    toggle->gameObject()->name = fmt::format("Category{}", category->id);
    SetActive(toggle, true);
    toggle->Init(*category, category->id == initialCategoryId, {this, &FilterWindow::Select});
    items.push_back(toggle);
  }
  SetEventTriggerOnClick(eventTriggerClose, {this, &FilterWindow::CloseByBackground});
}

void FilterWindow::CloseByBackground() {
  if (!IsAnim()) Close();
}

void FilterWindow::Select(int categoryId) {
  if (IsAnim()) return;
  if (OnSelectCategory) OnSelectCategory(categoryId);
  Close();
}

void FilterWindow::Open() {
  BackButtonManager::SetBackAction({this, &FilterWindow::Close});
  gameObject()->SetActive(true);
  bAnimating = true;
  // `bOpened` changes only when an animation has ended, so between the two states IsAnim is what
  // tells callers to wait.
  animInOut->In({this, [this] {
                   bAnimating = false;
                   bOpened = true;
                 }});
}

void FilterWindow::Close() {
  BackButtonManager::DelBackAction({this, &FilterWindow::Close});
  // Raised before the animation, so the button's arrow turns as the window starts to leave.
  if (OnClose) OnClose();
  bAnimating = true;
  animInOut->Out({this, [this] {
                    bAnimating = false;
                    bOpened = false;
                    // Deactivating comes last, as it runs OnDisable, which removes the blur and
                    // restores the launcher.
                    gameObject()->SetActive(false);
                  }});
}

void FilterWindow::RemoveAll() {
  for (const Ref<ToggleFilter>& item : items) {
    if (item) Destroy(item->gameObject());
  }
  items.clear();
}

void FilterButton::Init(const Ref<FilterWindow>& window) {
  filterWindow = window;
  // Takes the place of any handler set on OnClose before.
  if (window) window->OnClose = {this, [this] { SetWindowOpen(false); }};
  SetListener({this, &FilterButton::Toggle});
}

void FilterButton::Toggle() {
  if (!filterWindow || filterWindow->IsAnim()) return;
  // Read before Open or Close is called; the result is also the arrow's new direction.
  const bool open = !filterWindow->IsOpened();
  if (open) {
    filterWindow->Open();
  } else {
    filterWindow->Close();
  }
  SetWindowOpen(open);
}

void FilterButton::SetListener(Action<> action) { SetButtonListener(button, std::move(action)); }
void FilterButton::SetText(std::string caption) { UIBase::SetText(text, std::move(caption)); }
void FilterButton::SetFilterOn(bool on) { SetActive(goIconFilterOn, on); }

// A negative x scale mirrors the arrow.
void FilterButton::SetWindowOpen(bool open) { transIconArrow->localScale.x = open ? -1 : 1; }

}  // namespace TAVRO::SceneUmbracast
