#pragma once

#include "core/prelude.h"

namespace engine {
class Animation;
class Text;
}  // namespace engine
class ButtonExtention;

namespace TAVRO::RhythmGame::UI {

/// A dialog that offers to go on after the life has run out. No flow of the play opens it.
class ModalBattleRevival : public Component {
 public:
  static constexpr const char* ModalInAnimation = "Wid_In";
  static constexpr const char* ModalOutAnimation = "Wid_Out";

  /// OK answers true and cancel false; without an action the buttons keep what they had.
  void Initialize(Action<bool> onSelected);
  void Enter();
  /// Leaves, and hides itself once its clip is over.
  void Exit();

 protected:
  void Update() override;

 private:
  void Play(const char* clip);

  Ref<Animation> animation;
  OptionalRef<Text> textCost;
  Ref<ButtonExtention> buttonOk;
  Ref<ButtonExtention> buttonCancel;
  OptionalRef<Text> textCurrency;
  FIELDS(ModalBattleRevival, animation, textCost, buttonOk, buttonCancel, textCurrency)

  std::string currentPlayAnimation;
};

}  // namespace TAVRO::RhythmGame::UI
