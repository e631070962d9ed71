#pragma once

#include <string>
#include <vector>

#include "core/behaviour/behaviour_singleton.h"
#include "core/ui/text/emoji_text.h"
#include "core/ui/ui_base.h"
#include "engine/anim/animation.h"

namespace TAVRO::Common {

/// One notice: it shows and vanishes by its own clip, and moves up when a newer one arrives.
class ToastCommonBar : public UIBase {
 public:
  void Set(std::string text) { SetText(toastText, std::move(text)); }
  /// Makes room for a newer bar below.
  void Move();
  /// The show-and-vanish clip has ended.
  bool isEnd();

 private:
  Ref<::UI::EmojiText> toastText;
  Ref<Animation> moveAnim;
  Ref<Animation> anim;
  FIELDS(ToastCommonBar, toastText, moveAnim, anim)
};

/// The stack of notices now showing, newest at the bottom.
class ToastCommon : public UIBase {
 public:
  void Set(std::string text) { StartCoroutine(ViewBar(std::move(text))); }
  /// Shows one bar until its clip ends. Bars start more than 0.1 s apart.
  Step ViewBar(std::string text);
  bool isEnd() const { return barList.empty(); }

 private:
  Ref<GameObject> bar;  // The template, hidden.
  Ref<Transform> root;
  float oldTime = 0;
  std::vector<Ref<ToastCommonBar>> barList;
  FIELDS(ToastCommon, bar, root, oldTime, barList)
};

/// One-line notices that any feature shows with one call and never waits for.
class ToastCommonManager : public BehaviourSingleton<ToastCommonManager> {
 public:
  static Ref<ToastCommon> SetToastCommon(std::string text);
  static bool IsToastNow();

 private:
  OptionalRef<ToastCommon> toastCommon;
  FIELDS(ToastCommonManager, toastCommon)
};

}  // namespace TAVRO::Common
