// The effects that colour the screen filter.
#pragma once

#include "scenario/direction/direction_manager.h"

namespace TAVRO::Adv::Direction {

/// Uncovers the screen (FadeIn) or covers it (FadeOut) in the row's colour over a second. A
/// finished FadeOut leaves the screen covered, the window closed and the stage empty.
class Fade : public Base {
 protected:
  Step Run() override;
  virtual float AlphaAt(float factor) const = 0;
};

class FadeIn : public Fade {
 public:
  Step Finish() override;

 protected:
  float AlphaAt(float factor) const override { return 1 - factor; }
  FIELDS(FadeIn)
};

class FadeOut : public Fade {
 public:
  Step Finish() override;

 protected:
  float AlphaAt(float factor) const override { return factor; }
  FIELDS(FadeOut)
};

/// A flash of `color` for the row's time (0.1 s unless given).
class Flash : public Base {
 protected:
  Step Run() override;

 private:
  Color color = Color::White();
  FIELDS(Flash, color)
};

/// A flash of `color1` that turns into `color2` (0.5 s in all unless given).
class Flash2 : public Base {
 protected:
  Step Run() override;

 private:
  Color color1 = Color::White();
  Color color2 = Color::White();
  FIELDS(Flash2, color1, color2)
};

/// Half the row's colour over the stage until it is ended.
class Overlay : public Base {
 public:
  Step Finish() override;

 protected:
  Step Run() override;
  FIELDS(Overlay)
};

}  // namespace TAVRO::Adv::Direction
