/*
 * Declares a dialog that Initialize fills and Open animates in. Close only starts the leaving
 * clip; Update waits for its end, then runs the owner's callback and destroys the object.
 */
#pragma once

#include "core/ui/ui_base.h"
#include "engine/anim/animation.h"

namespace TAVRO::SceneQuest::UI {

/// The small dialog about the stage's music.
class MusicInfoModalUI : public UIBase {
 public:
  void Initialize(int musicId, Action<> onClose);
  void Open();
  void Close();

 protected:
  void Update() override;

 private:
  Ref<Animation> animation;
  Ref<Text> textMusicInfo;
  OptionalRef<Text> textMusicTitle;
  Ref<ButtonExtention> buttonClose;
  bool bClosed = false;
  Action<> onClosedAction;
  FIELDS(MusicInfoModalUI, animation, textMusicInfo, textMusicTitle, buttonClose)
};

}  // namespace TAVRO::SceneQuest::UI
