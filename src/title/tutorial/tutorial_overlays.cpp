// The tutorial model's overlays: made from built-in templates, one of each.
#include "data/tutorial/tutorial_manager.h"
#include "phone_frame/phone_ui_manager.h"
#include "title/tutorial/tutorial_arrow.h"
#include "title/tutorial/tutorial_filter.h"
#include "title/tutorial/tutorial_message.h"
#include "title/tutorial/tutorial_modal.h"

namespace TAVRO::Tutorial {
namespace {

// The current instance of each overlay, shared by the functions below. An empty field means that
// the next create call builds a new one.
struct Overlays {
  Ref<Arrow> arrowObj;
  Ref<Arrow> arrow2Obj;
  Ref<Message> messageObj;
  Ref<Filter> filterObj;
  Ref<GameObject> goTutorialModal;
};
Overlays& State() { return Global<Overlays>(); }

// Returns the existing overlay untouched, so `path` and `parent` matter only to the call that
// creates it. If the template cannot be loaded the field stays empty, and a later call tries
// again.
template <class T>
Ref<T> CreateOnce(Ref<T>& field, std::string_view path, const Ref<Transform>& parent) {
  if (field) return field;
  const Ref<GameObject> original = Resources::Load<GameObject>(path);
  if (!original) return nullptr;
  field = BehaviourBase::Instantiate<T>(original, parent);
  return field;
}

void DestroyOverlay(auto& field) {
  if (field) Destroy(field->gameObject());
  // Emptied at once, so that CreateOnce cannot hand out the overlay just destroyed.
  field = nullptr;
}

}  // namespace

Ref<Arrow> TutorialManager::CreateArrow(Ref<Transform> parent) {
  return CreateOnce(State().arrowObj, "Tutorial/Arrow_Tutorial", parent);
}

Ref<Arrow> TutorialManager::CreateArrow2(Ref<Transform> parent) {
  return CreateOnce(State().arrow2Obj, "Tutorial/Arrow_Tutorial2", parent);
}

Ref<Message> TutorialManager::CreateMessage(Ref<Transform> parent) {
  return CreateOnce(State().messageObj, "Tutorial/Message_Tutorial", parent);
}

Ref<Filter> TutorialManager::CreateFilter(const std::vector<Ref<Transform>>& targets) {
  const Ref<Filter> filter = CreateOnce(State().filterObj, "Tutorial/Attention_Tutorial", nullptr);
  // Runs for a reused filter too, so the holes match the latest call's targets.
  if (filter) filter->SetUnmask(targets);
  return filter;
}

void TutorialManager::CreateArrowAndFilter(Ref<Transform> filterTarget, float offsetX,
                                           float offsetY) {
  const Ref<Filter> filter = CreateFilter({filterTarget});
  const Ref<Arrow> arrow = CreateArrow(nullptr);
  if (!arrow) return;
  // CreateArrow ignores the parent of an arrow that already exists, so the move under the filter
  // is made here for new and reused arrows alike. Message searches the filter's children for
  // arrows to keep clear of, and this is what lets it find this one.
  if (filter) arrow->transform()->SetParent(filter->transform(), true);
  // Set after the move, since changing the parent while keeping the world placement can alter the
  // local scale.
  arrow->transform()->localScale = Vec3(1);
  arrow->SetTarget(filterTarget, offsetX, offsetY);
}

// A filter that exists but is inactive, itself or through a parent, counts as not shown and gives
// null.
Ref<Filter> TutorialManager::ShownFilter() {
  const Ref<Filter>& filter = State().filterObj;
  return filter && filter->gameObject()->activeInHierarchy() ? filter : nullptr;
}

bool TutorialManager::IsFilterShown() { return static_cast<bool>(ShownFilter()); }

Step TutorialManager::OpenModal(std::vector<TutorialPage> datas, Ref<Transform> parent, bool isHelp,
                                bool isUseHelp) {
  const Ref<GameObject> original = Resources::Load<GameObject>("Tutorial/Modal_Tutorial");
  if (!original) co_return;
  const Ref<Modal> dialog = BehaviourBase::Instantiate<Modal>(original, parent);
  // The phone's frame stays behind the pages while they show, and goes back where it was.
  using PhoneUIManager = SceneHome::UI::PhoneUIManager;
  const Ref<PhoneUIManager> frame = PhoneUIManager::Instance();
  // Read before the switch to TypeUI below, so the last step can restore it.
  const auto frameRenderType =
      frame ? frame->CurrentRenderType() : PhoneUIManager::RenderType::Invalid;
  if (frame) frame->SetCurrentRenderType(PhoneUIManager::RenderType::TypeUI);
  // Recorded before the wait, so that CloseModal can reach the dialog while its pages are open.
  State().goTutorialModal = dialog->gameObject();
  co_await dialog->Open(std::move(datas), isHelp, isUseHelp);
  // CloseModal may have emptied the field during the wait, hence the check.
  if (State().goTutorialModal) Destroy(State().goTutorialModal);
  State().goTutorialModal = nullptr;
  if (frame) frame->SetCurrentRenderType(frameRenderType);
}

Step TutorialManager::OpenModal(Network::TutorialType type, TutorialStep step,
                                Ref<Transform> parent, bool isHelp, bool isUseHelp) {
  std::optional<std::vector<TutorialPage>> pages = GetPages(type, step);
  if (!pages) co_return;
  co_await OpenModal(std::move(*pages), std::move(parent), isHelp, isUseHelp);
}

void TutorialManager::CloseModal() {
  if (State().goTutorialModal) Destroy(State().goTutorialModal);
  State().goTutorialModal = nullptr;
}

// Leaves the picture dialog alone; that one is removed by CloseModal or at the end of OpenModal.
void TutorialManager::RemoveAll() {
  DestroyOverlay(State().arrowObj);
  DestroyOverlay(State().messageObj);
  DestroyOverlay(State().filterObj);
  DestroyOverlay(State().arrow2Obj);
}

}  // namespace TAVRO::Tutorial
