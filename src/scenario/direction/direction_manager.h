#pragma once

#include <map>
#include <vector>

#include "core/ui/ui_base.h"
#include "engine/render/camera.h"
#include "engine/ui/graphics/image.h"
#include "scenario/data/chapter.h"
#include "scenario/direction/screen_filter.h"

namespace TAVRO::Adv {

class Main;
class PlaySetting;

/// The effect numbers that scripts write. An effect runs from the built-in template
/// "Direction/<number>"; a number without a template shows nothing.
ENUM(DirectionId, None = 0, FadeIn = 1, FadeOut = 2, BlindIn = 3, BlindOut = 4, Flash_White = 5,
     Flash_Red = 6, Flash_Lightblue = 7, Flash_Red_White = 8, Overlay = 9, Monochrome = 10,
     Sepia = 11, Noise = 12, Cinema = 13, Rain = 14, HavyRain = 15, Snow = 16, HavySnow = 17,
     Mist = 18, Smoke_White = 19, Smoke_Black = 20, Flame = 21, Slash = 22, BgShake_H = 23,
     BgShake_V = 24, BgShake_Hartbeat = 25, BgShake_Handshake = 26, BgBlur = 27, CharaShake_H = 28,
     Video = 29, EyeClosure = 30, Particle = 31, Spectral = 32, SaturatedLineworkBlack = 33,
     SaturatedLineworkWhite = 34, Confetti = 35, ContractCompleted = 36, Magic = 37)

namespace Direction {

/// How many effects want post-processing from the camera on its object: it is on while any do,
/// so that ending one look leaves another running.
class PostProcessingUsers : public Component {
 public:
  static void Add(const Ref<Camera>& camera);
  static void Remove(const Ref<Camera>& camera);

 private:
  int count = 0;
  FIELDS(PostProcessingUsers)
};

namespace Object {

/// The base of every effect: a component on the root of its template. On its own it serves an
/// effect that is only its template's content, rain or confetti, say, shown from its start until
/// it is ended.
class Base : public UIBase {
 public:
  /// The row's values: `time` in seconds (-1 when not given), `pos` the characters to move
  /// (Invalid for all).
  virtual void Init(Adv::DirectionId id, float time, Color color, bool bBgOnly, float blurSize,
                    CharaDisplayPos pos, Ref<Main> runner);
  /// Runs once the effect has been asked to end, or has ended by itself; calls `callback` when
  /// done.
  virtual Step Finish(Action<> callback);
  Action<Adv::DirectionId> OnFinished;
  Adv::DirectionId DirectionId() const { return directionId; }

 protected:
  void Start() override;
  /// The effect's own step, from its first frame; a one-shot effect reports its end through
  /// OnFinish.
  virtual Step Run();
  void OnFinish();
  void OnDestroy() override;
  /// The setting of the play; none once it has gone.
  Ref<PlaySetting> Setting() const;
  /// Post-processing for `camera` while this effect wants it; once for each camera.
  void UsePostProcessing(const Ref<Camera>& camera);
  void EndPostProcessing(const Ref<Camera>& camera);
  void EndPostProcessing();

  float time = -1;
  Color directionColor{0, 0, 0, 1};
  bool bBgOnly = false;
  float blurSize = 3;
  CharaDisplayPos charaPos = CharaDisplayPos::Invalid;
  Weak<Main> main;
  /// The story's full-screen overlay, which every overlay effect shares; none without a stage.
  Ref<ScreenFilter> screenFilter;

 private:
  Adv::DirectionId directionId = Adv::DirectionId::None;
  std::vector<Weak<Camera>> postProcessed;
  FIELDS(Base)
};

}  // namespace Object

using Object::Base;

/// The running effects of one play, at most one of each number.
class Manager : public engine::Object {
 public:
  void Start(Ref<Main> runner, DirectionId id, float time, Color color, bool bBgOnly,
             float blurSize, CharaDisplayPos pos);
  void End(DirectionId id);
  void EndAll();
  bool IsExecute(DirectionId id) const { return objects.contains(id); }
  static bool IsOneShot(DirectionId id);

 private:
  void OnFinished(DirectionId id);

  std::map<DirectionId, Ref<Base>> objects;
  Weak<Main> main;
};

}  // namespace Direction
}  // namespace TAVRO::Adv
