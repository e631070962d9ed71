#pragma once

#include <vector>

#include "core/ui/ui_base.h"
#include "engine/ui/graphics/canvas.h"
#include "phone_frame/phone_powers_ui.h"

namespace TAVRO::SceneHome::UI {

/// The phone's frame: the signal and battery indicators drawn around the hub and its apps, on a
/// canvas of its own. Features move it in front of or behind their dialogs with the render type,
/// sort it against the lock screen with the canvas type, and hide the indicators over full-screen
/// views.
///
/// Several may live at once; one is current and the others stay hidden until it goes, when the
/// first of them takes over its state.
class PhoneUIManager : public UIBase {
 public:
  NESTED_ENUM(RenderType, TypeModal = 0, TypeUI = 1, TypeUmbracastHeader = 2, Invalid = -1)
  NESTED_ENUM(CanvasType, HideNoticeAndModal = 0, FrontLockScreen = 1, Invalid = -1)

  /// Empty while no frame lives.
  static Ref<PhoneUIManager> Instance();
  static const std::vector<Ref<PhoneUIManager>>& AllInstances();

  Ref<::engine::Canvas> Canvas() const { return canvas; }
  Ref<PhonePowersUI> PhonePowers() const { return phonePowers; }
  RenderType CurrentRenderType() const { return currentRenderType; }
  /// Moves the whole frame to the layer of that type. Invalid only remembers it.
  void SetCurrentRenderType(RenderType type);
  CanvasType CurrentCanvasType() const { return currentCanvasType; }
  void SetCurrentCanvasType(CanvasType type);
  bool IsActiveUI() const { return isActiveUI; }
  /// Shows or hides the indicators; the frame itself stays.
  void SetIsActiveUI(bool active);
  void UpdateCanvas();
  /// The object first, then each child's whole subtree in turn.
  static void SetLayerChildrens(const Ref<GameObject>& object, int layer);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void TakeOver(const PhoneUIManager& from);

  OptionalRef<::engine::Canvas> canvas;
  OptionalRef<GameObject> phoneWaves;
  Ref<PhonePowersUI> phonePowers;
  RenderType currentRenderType = RenderType::Invalid;
  CanvasType currentCanvasType = CanvasType::Invalid;
  bool isActiveUI = true;
  FIELDS(PhoneUIManager, canvas, phoneWaves, phonePowers)
};

}  // namespace TAVRO::SceneHome::UI
