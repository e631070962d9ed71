#pragma once

#include "core/ui/ui_base.h"

namespace TAVRO::RoomDate {

/// A colour over the room between dates. A fade of the other way replaces the running one, whose
/// callback is dropped; a second fade the same way is refused.
class RoomDateFadeManager : public UIBase {
 public:
  void Reset();
  bool FadeOut(float time, Action<> onFinish);
  bool FadeIn(float time, Action<> onFinish);

 protected:
  void Awake() override;

 private:
  bool StartFade(bool out, float time, Action<> onFinish);
  Step FadeStep(float time);

  OptionalRef<Image> m_image;
  Color m_color = Color::Black();
  bool m_fadeout = false;
  Coroutine fading;
  Action<> m_onFinish;
  FIELDS(RoomDateFadeManager, m_image, m_color)
};

}  // namespace TAVRO::RoomDate
