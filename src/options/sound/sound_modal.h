#pragma once

#include "core/animation/animation_in_out.h"
#include "engine/ui/graphics/canvas.h"
#include "options/sound/sound_view_controller.h"

namespace TAVRO::Option::Sound {

/// The sound panel as a dialog over another screen (the story player's menu, dates). Return and
/// the back key bring back the values in force when it opened; Decide keeps the new ones.
///
///     co_await Instantiate(prefab)->GetComponent<SoundModal>()->Open();
class SoundModal : public SoundViewController {
 public:
  /// The template callers create the dialog from.
  static constexpr std::string_view kPrefabPath = "Option/SoundModal";

  /// Ends once the dialog is gone.
  Step Open();
  void OnCancel();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  OptionalRef<Canvas> canvas;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> anmInOut;
  OptionalRef<::UI::TextButton> buttonCancel;
  FIELDS(SoundModal, canvas, anmInOut, buttonCancel)

  Action<> backAction;
};

}  // namespace TAVRO::Option::Sound
