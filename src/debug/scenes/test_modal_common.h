#pragma once

#include "core/prelude.h"
#include "debug/developer_scenes.h"

namespace TAVRO::Modal {
class ModalCommon;
}

/// A developers' scene that shows each kind of common text dialog in turn: the three sizes, one
/// and two buttons, with and without a title, with a picture, one that closes itself after a
/// second, and last one without buttons, which stays.
class Test_ModalCommon : public Component {
 public:
  /// How long the self-closing dialog stays.
  static constexpr float kTimedSeconds = 1;

  /// The dialog on screen, or none.
  Ref<TAVRO::Modal::ModalCommon> Shown() const { return modal; }

 protected:
  void Start() override;

 private:
  Step Run();
  /// Until the dialog shown has gone.
  Step WaitForDialog();

  Ref<TAVRO::Modal::ModalCommon> modal;
};
