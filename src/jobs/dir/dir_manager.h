#pragma once

#include "core/ui/ui_base.h"
#include "engine/anim/animation.h"

namespace TAVRO::SceneJOBS::UI::Dir {

/// The short full-screen animation after characters are sent to work.
class DirStart : public UIBase {
 public:
  Step Play();

 private:
  OptionalRef<Animation> animStart;
  FIELDS(DirStart, animStart)
};

/// The short full-screen animation when a finished job is collected.
class DirFinish : public UIBase {
 public:
  Step Play();

 private:
  OptionalRef<Animation> animFinish;
  FIELDS(DirFinish, animFinish)
};

}  // namespace TAVRO::SceneJOBS::UI::Dir

/// The notice that a collected job brings a story, which plays right after.
class DirEventOccurrence : public UIBase {
 public:
  Step Play();

 protected:
  void Awake() override;

 private:
  OptionalRef<Animation> animOccurrence;
  OptionalRef<Text> textEventOccurrence;
  FIELDS(DirEventOccurrence, animOccurrence, textEventOccurrence)
};

namespace TAVRO::SceneJOBS::UI::Dir {

/// Runs the start and the finish presentations, each with input off and the 3D blur behind it.
/// A new request of a kind starts that kind over; the two kinds are independent.
class DirManager : public UIBase {
 public:
  static Ref<DirManager> Instance();

  void Initialize();
  void OpenDirStart(Action<> end_action);
  void OpenDirFinish(Action<> end_action, bool is_blur_out, bool is_play_event_occurrence);
  Step OpenDirEvent();
  bool IsRunning() const { return dirStartProc.IsRunning() || dirFinishProc.IsRunning(); }

 protected:
  void OnDestroy() override;

 private:
  Step DirStartProc(Action<> end_action);
  Step DirFinishProc(Action<> end_action, bool is_blur_out, bool is_play_event_occurrence);

  OptionalRef<DirStart> dirStart;
  OptionalRef<DirFinish> dirFinish;
  OptionalRef<DirEventOccurrence> dirEvent;
  FIELDS(DirManager, dirStart, dirFinish, dirEvent)

  Coroutine dirStartProc;
  Coroutine dirFinishProc;
};

}  // namespace TAVRO::SceneJOBS::UI::Dir
