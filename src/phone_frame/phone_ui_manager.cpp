/*
 * Keeps one phone frame current among those alive and applies its layer, canvas sorting and
 * indicator visibility. Awake lists each frame and makes the first one current; OnDestroy unlists
 * it and, if it was current, hands its state to the oldest one left. The setters remember a type
 * before they try to apply it, which lets Start apply the canvas type again once the canvas is
 * registered.
 */
#include "phone_frame/phone_ui_manager.h"

#include "core/scene/scene_manager.h"
#include "core/ui/canvas_extension.h"
#include "engine/object/layer_mask.h"

namespace TAVRO::SceneHome::UI {
namespace {

using OrbisUtil::Scene::SceneManager;

struct Frames {
  Ref<PhoneUIManager> current;
  std::vector<Ref<PhoneUIManager>> all;
};

Frames& Live() { return Global<Frames>(); }

struct Sorting {
  std::string_view layer;
  int order;
};

/// By canvas type: behind the notices and dialogs, or in front of the lock screen.
constexpr Sorting kSortings[] = {{"", 3}, {"Modal_Home", 5}};

/// By render type: the names of the layers, looked up in the layer table as the frame moves.
constexpr std::string_view kLayerNames[] = {"Modal", "UI", "UmbracastHeader"};

}  // namespace

COMPONENT(PhoneUIManager)

Ref<PhoneUIManager> PhoneUIManager::Instance() { return Live().current; }

const std::vector<Ref<PhoneUIManager>>& PhoneUIManager::AllInstances() { return Live().all; }

void PhoneUIManager::SetCurrentRenderType(RenderType type) {
  if (type == currentRenderType) return;
  currentRenderType = type;
  const int index = ToInt(type);
  // Invalid (-1) is already remembered by now and stops here, leaving the layers as they are;
  // TypeUI (1) goes on with the name "UI".
  if (index < 0 || index >= static_cast<int>(std::size(kLayerNames))) return;
  const int layer = LayerMask::NameToLayer(kLayerNames[index]);
  if (layer < 0) return;
  SetLayerChildrens(gameObject(), layer);
  if (canvas) CanvasExtension::SetCanvasCamera(canvas.get());
}

void PhoneUIManager::SetCurrentCanvasType(CanvasType type) {
  if (type == currentCanvasType) return;
  currentCanvasType = type;
  UpdateCanvas();
}

void PhoneUIManager::UpdateCanvas() {
  const int index = ToInt(currentCanvasType);
  // Invalid leaves the sorting untouched, while FrontLockScreen (1) gives layer "Modal_Home" and
  // order 5.
  if (!canvas || index < 0 || index >= static_cast<int>(std::size(kSortings))) return;
  canvas->sortingLayerName = std::string(kSortings[index].layer);
  canvas->sortingOrder = kSortings[index].order;
}

void PhoneUIManager::SetIsActiveUI(bool active) {
  isActiveUI = active;
  SetActive(phonePowers, active);
  SetActive(phoneWaves, active);
}

void PhoneUIManager::SetLayerChildrens(const Ref<GameObject>& object, int layer) {
  object->layer = layer;
  for (const Ref<Transform>& child : object->transform()->children())
    SetLayerChildrens(child->gameObject(), layer);
}

void PhoneUIManager::Awake() {
  UIBase::Awake();
  SetIsActiveUI(true);
  Frames& frames = Live();
  // Tested before this frame is listed, so an empty list means that no other frame lives. A frame
  // that has to wait gets no types here and stays at Invalid unless a setter is called on it.
  if (!frames.all.empty()) {
    gameObject()->SetActive(false);
  } else {
    frames.current = this;
    gameObject()->SetActive(true);
    SetCurrentCanvasType(CanvasType::HideNoticeAndModal);
    SetCurrentRenderType(RenderType::TypeModal);
    // A frame that becomes current assumes a character is on screen.
    if (phoneWaves) phoneWaves->UpdateState(false);
  }
  frames.all.push_back(this);
}

void PhoneUIManager::Start() {
  if (!canvas) return;
  SceneManager::RegisterCanvas(canvas.get(), true);
  CanvasExtension::SetCanvasCamera(canvas.get(), gameObject()->layer);
  UpdateCanvas();
}

void PhoneUIManager::OnDestroy() {
  if (canvas) SceneManager::UnRegisterCanvas(canvas.get());
  Frames& frames = Live();
  const bool wasCurrent = frames.current.get() == this;
  // Has to come before the choice of a successor, since front() could otherwise be the very frame
  // that is going.
  std::erase_if(frames.all, [&](const Ref<PhoneUIManager>& frame) { return frame.get() == this; });
  if (frames.all.empty()) {
    frames.current = nullptr;
  } else if (wasCurrent) {
    frames.current = frames.all.front();
    frames.current->gameObject()->SetActive(true);
    frames.current->TakeOver(*this);
  }
  UIBase::OnDestroy();
}

// Goes through the setters so that the types are applied as well as copied; they would skip a type
// that this frame already holds.
void PhoneUIManager::TakeOver(const PhoneUIManager& from) {
  SetCurrentCanvasType(from.currentCanvasType);
  SetCurrentRenderType(from.currentRenderType);
  SetIsActiveUI(from.isActiveUI);
  if (phoneWaves && from.phoneWaves) phoneWaves->StateChangedProc(from.phoneWaves->State);
}

}  // namespace TAVRO::SceneHome::UI
