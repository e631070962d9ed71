#pragma once

#include "core/ui/ui_base.h"

namespace TAVRO::RoomDate {
class Main;
}

namespace TAVRO::RoomDate::Direction {

/// The effect numbers of "direction" rows.
ENUM(DirectionId, None = 0, FadeIn = 1, FadeOut = 2, BlindIn = 3, BlindOut = 4, Flash_White = 5,
     Flash_Red = 6, Flash_Lightblue = 7, Flash_Red_White = 8, Overlay = 9, Monochrome = 10,
     Sepia = 11, Noise = 12, Cinema = 13, Rain = 14, HavyRain = 15, Snow = 16, HavySnow = 17,
     Mist = 18, Smoke_White = 19, Smoke_Black = 20, Flame = 21, Slash = 22, BgShake_H = 23,
     BgShake_V = 24, BgShake_Hartbeat = 25, BgShake_Handshake = 26, BgBlur = 27, CharaShake_H = 28,
     Video = 29, EyeClosure = 30, Particle = 31, Spectral = 32, SaturatedLineworkBlack = 33,
     SaturatedLineworkWhite = 34, Confetti = 35, ContractCompleted = 36, Magic = 37)

/// The component of an effect object. A one-shot effect calls `OnFinish` from its clip when it
/// has played out; a lasting one stays until it is ended.
class RoomDateDirectionBase : public UIBase {
 public:
  virtual void Init(DirectionId id, float seconds, Color color, bool bgOnly, float blur,
                    Ref<Main> engine, int screen);
  /// Runs `callback` once the effect has gone.
  virtual Step Finish(Action<> callback);
  void OnFinish();

  DirectionId directionId = DirectionId::None;
  Action<DirectionId> OnFinished;
  float time = 0;
  Color directionColor = Color::Black();
  bool bBgOnly = false;
  float blurSize = 3;
  int screenNum = 0;

 protected:
  Ref<Main> main;

 private:
  FIELDS(RoomDateDirectionBase)
};

}  // namespace TAVRO::RoomDate::Direction
