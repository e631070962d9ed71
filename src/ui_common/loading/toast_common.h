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
  /// Stops the clip where it is, or lets it go on from there.
  void Hold(bool held);

 private:
  Ref<::UI::EmojiText> toastText;
  Ref<Animation> anim;
  float moveDistance = 110;  // A bar's height and the gap above it.
  float moveSeconds = 0.2f;
  FIELDS(ToastCommonBar, toastText, anim, moveDistance, moveSeconds)
};

/// Where a screen wants the notices, because its own words sit where they would rise: while the
/// panel is enabled, new bars stack up from its bottom edge and are as wide as it is.
class ToastLane : public UIBase {
 public:
  /// The lane enabled last; empty when no screen asks for one.
  static Ref<ToastLane> Current();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

/// The stack of notices now showing. Bars rise from low in the middle of the screen, or from the
/// current `ToastLane`. While a loading count shows its caption, which lies where they rise, they
/// are hidden and kept: bars showing stop where they are, and new ones wait.
class ToastCommon : public UIBase {
 public:
  void Set(std::string text) { StartCoroutine(ViewBar(std::move(text))); }
  /// Shows one bar until its clip ends. Bars start more than 0.1 s apart, newest at the bottom.
  Step ViewBar(std::string text);
  bool isEnd() const { return barList.empty(); }

 protected:
  void Awake() override;
  /// After the steps, which show and hide the count.
  void LateUpdate() override;

 private:
  /// Puts the bars' root, and the width of the bars to come, where the lane asks.
  void PlaceRoot();
  void Hold(bool hold);
  void ShowBars(bool show);

  Ref<GameObject> bar;  // The template, hidden.
  Ref<Transform> root;
  float oldTime = 0;
  std::vector<Ref<ToastCommonBar>> barList;
  // The root's own place and the template's width, for when no lane is asked for.
  Vec2 homePosition{0};
  float homeWidth = 0;
  float barWidth = 0;
  bool held = false;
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
