/*
 * Runs the settings screen as a stack of views, with dialogs opened over it. Prepare must come
 * first: it hides the views and pushes the top menu, whose presses arrive at OnClickButtonInTop
 * and push a view, open a dialog or leave the screen. PushView and PopView keep the stack, the
 * title bar and the back key in step. Dialogs do not enter the stack; their openings run as
 * coroutines on the root.
 */
#include "options/root/option_root.h"

#include "content/localize/localize_manager.h"
#include "core/app/app_scene_manager.h"
#include "core/input/back_button_manager.h"
#include "core/scene/scene_manager.h"
#include "core/ui/canvas_extension.h"
#include "data/tutorial/tutorial_manager.h"
#include "ui_common/modal/modal_cache_clear.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::Option {
namespace {

using Localize::LocalizeManager;
using ButtonKind = TopView::ButtonKind;

constexpr std::string_view kTopTitle = "OPTION_TOP_TITLE";

/// The top-menu buttons that open a view, and which.
std::optional<ViewKind> ViewOf(ButtonKind kind) {
  switch (kind) {
    case ButtonKind::Notification:
      return ViewKind::Notification;
    case ButtonKind::System:
      return ViewKind::System;
    case ButtonKind::UserProfile:
      return ViewKind::UserProfile;
    case ButtonKind::Download:
      return ViewKind::Download;
    case ButtonKind::Inherit:
      return ViewKind::Inherit;
    // These kinds have no view of their own; OnClickButtonInTop deals with them in its switch.
    default:
      return std::nullopt;
  }
}

}  // namespace

COMPONENT(OptionRoot)

void OptionRoot::Prepare() {
  for (const Ref<Canvas>& canvas : canvases) CanvasExtension::SetCanvasCamera(canvas);
  // The lambda reads OnHome at the moment of the press, so the owner may assign it after Prepare.
  if (headerCommon) headerCommon->SetHomeButton({this, [this] { OnHome(); }}, true);
  for (const Ref<ViewBase>& view : viewObjs) {
    if (view) view->gameObject()->SetActive(false);
  }
  // The stack must be empty for the next push to take PushView's first-view path, which sets the
  // way back to the previous app.
  views.clear();
  PushView(ViewKind::Top, false);
  // The top menu is slot 0 of ViewKind, hence the first element.
  if (const auto top = viewObjs.empty() ? nullptr : viewObjs.front().As<TopView>()) {
    top->SetButtons({this, &OptionRoot::OnClickButtonInTop});
  }
  if (modalHelp) modalHelp->gameObject()->SetActive(false);
  if (modalContact) modalContact->gameObject()->SetActive(false);
  if (modalOther) modalOther->gameObject()->SetActive(false);
  if (modalNameEdit) modalNameEdit->gameObject()->SetActive(false);
  if (modalIntroductionEdit) modalIntroductionEdit->gameObject()->SetActive(false);
  if (modalIconChange) modalIconChange->gameObject()->SetActive(false);
  if (modalInheriting) modalInheriting->gameObject()->SetActive(false);
}

void OptionRoot::OpenInheriting(std::string password, Action<> onFinished) {
  if (!modalInheriting) return;
  // Set before the opening starts, and replaced each time, so an earlier caller's action is not
  // run for this opening.
  modalInheriting->OnClose = std::move(onFinished);
  StartCoroutine(modalInheriting->Open(std::move(password)));
}

bool OptionRoot::IsModalIconChangeOpen() const {
  const int index = ToInt(ViewKind::UserIcon);
  // UserIcon is slot 4, so a layout with fewer than five slots gives false, as does an empty slot.
  return index < std::ssize(viewObjs) && viewObjs[index] &&
         viewObjs[index]->gameObject()->activeSelf();
}

void OptionRoot::OpenIconChange(Action<int> onChange, bool bPrepare) {
  if (!modalIconChange) return;
  modalIconChange->OnIconChange = std::move(onChange);
  StartCoroutine(modalIconChange->Open(bPrepare, true));
}

Step OptionRoot::Resume(bool bReleaseIcon, bool bNeedApi) {
  if (bReleaseIcon && IsModalIconChangeOpen() && modalIconChange)
    co_await modalIconChange->Open(true, bNeedApi);
}

void OptionRoot::OpenNoctaCard() {
  if (!modalNoctaPointPrefab) return;
  const auto dialog =
      Instantiate(modalNoctaPointPrefab.get())->GetComponent<TAVRO::Modal::ModalBase>();
  if (dialog) StartCoroutine(dialog->Open());
}

void OptionRoot::OpenNameEdit(Action<std::string> onDecide) {
  OpenInput(modalNameEdit, std::move(onDecide));
}

void OptionRoot::OpenIntroductionEdit(Action<std::string> onDecide) {
  OpenInput(modalIntroductionEdit, std::move(onDecide));
}

void OptionRoot::OpenInput(const Ref<Modal::ModalInputBase>& modal, Action<std::string> onDecide) {
  if (!modal) return;
  // Each opening replaces the previous receiver of the saved text.
  modal->OnChange = std::move(onDecide);
  StartCoroutine(modal->Open());
}

void OptionRoot::OpenModal(const Ref<TAVRO::Modal::ModalBase>& modal) {
  if (modal) StartCoroutine(modal->Open());
}

Ref<ViewBase> OptionRoot::PushView(ViewKind kind, bool bImmediate) {
  const int index = ToInt(kind);
  // Checked before anything is touched, so a failed push leaves the stack, title and back key as
  // they were.
  if (index < 0 || index >= std::ssize(viewObjs) || !viewObjs[index]) return nullptr;
  const Ref<ViewBase> view = viewObjs[index];
  view->gameObject()->SetActive(true);
  // Init runs on every push, not just the first, so a view must be able to set itself up again.
  view->Init(*this);
  view->OnReturn = PopAction();
  // The first view gets no back action, since there is nothing below it to return to.
  if (!views.empty()) BackButtonManager::SetBackAction(PopAction());
  SetTitleOf(view);
  if (views.empty()) {
    SetBackToApp();
  } else {
    // The stack still ends with the view being covered, because the new one is added only after
    // this.
    StartCoroutine(views.back()->Out());
    StartCoroutine(view->In(bImmediate));
    headerTitle->SetScreenBackMode(PopAction(), true);
  }
  views.push_back(view);
  return view;
}

// A view may return by itself (its OK button), leaving the back action it was pushed with; that
// one goes too, so that the next back key reaches the view below rather than nothing.
void OptionRoot::PopView() {
  // Covers an empty stack as well as one holding just the top menu.
  if (views.size() < 2) return;
  BackButtonManager::DelItemBackAction(PopAction());
  const Ref<ViewBase> leaving = views.back();
  // Removed before the calls below, so that `views.back()` means the view coming back into sight.
  views.pop_back();
  StartCoroutine(leaving->Out());
  StartCoroutine(views.back()->In(false));
  SetTitleOf(views.back());
  // From Top, UserProfile, UserIcon the first pop leaves two views and the title bar still pops;
  // the second leaves one, and the title bar leads back to the previous app.
  if (views.size() == 1) {
    SetBackToApp();
    return;
  }
  headerTitle->SetScreenBackMode(PopAction(), true);
  // During the prologue before TeamEdit2 the back key is not given the pop action again, though
  // the title bar's button still has it.
  if (!Tutorial::TutorialManager::IsTutorialLess(Network::TutorialType::Prologue,
                                                 Tutorial::TutorialStep::TeamEdit2)) {
    BackButtonManager::SetBackAction(PopAction());
  }
}

void OptionRoot::SetTitleOf(const Ref<ViewBase>& view) {
  headerTitle->SetTitle(LocalizeManager::Get(view->ViewTitleLocalizeLabel()));
}

void OptionRoot::SetBackToApp() {
  // Replaces the title SetTitleOf has just set from the view itself.
  headerTitle->SetTitle(LocalizeManager::Get(std::string(kTopTitle)));
  headerTitle->SetBackAppMode(
      SceneHome::App::AppSceneManager::PrevSceneNameToLocalized(SceneId::SceneOption),
      {this, [this] { OnPrevApp(); }}, true);
}

void OptionRoot::OnClickButtonInTop(ButtonKind kind) {
  if (const auto view = ViewOf(kind)) {
    PushView(*view, false);
    return;
  }
  switch (kind) {
    case ButtonKind::Help:
      // The help dialog gets its link to the root before its opening starts.
      if (modalHelp) modalHelp->root = this;
      OpenModal(modalHelp);
      break;
    case ButtonKind::ContactUs:
      OpenModal(modalContact);
      break;
    case ButtonKind::Other:
      OpenModal(modalOther);
      break;
    case ButtonKind::ClearCache:
      TAVRO::Modal::ModalCacheClear::Open("", LocalizeManager::Get("MODAL_CACHECLEAR_TEXT"),
                                          LocalizeManager::Get("MODAL_CACHECLEAR_CLOSE"),
                                          LocalizeManager::Get("MODAL_CACHECLEAR_OK"),
                                          cacheClearRunningPrefab, true);
      break;
    case ButtonKind::ReturnTop:
      OrbisUtil::Scene::SceneManager::Load(SceneId::SceneRoot);
      break;
    default:
      break;
  }
}

}  // namespace TAVRO::Option
