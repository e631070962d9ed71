// A player who does anything at all, from a seed: taps, holds and drags, anywhere or on what takes
// taps, presses back, pinches with two fingers or the wheel, shakes the device and waits.
#pragma once

#include <deque>
#include <random>
#include <string>

#include "engine/driver/driver.h"

class Monkey {
 public:
  Monkey(engine::Driver& driver, unsigned seed) : driver_(driver), random_(seed) {}

  /// One action, over as many frames as it takes.
  void Act();

  /// The last actions, oldest first, to tell how a fault was reached.
  std::string Recent() const;

 private:
  void Tap();
  void HoldOrDrag();
  void Pinch();
  void TurnWheel();
  void Wait();

  /// On something that takes taps, most of the time, or else anywhere.
  engine::Vec2 Target();
  engine::Vec2 Anywhere();
  int Between(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }
  float Between(float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random_);
  }
  void Note(std::string action);

  engine::Driver& driver_;
  std::mt19937 random_;
  std::deque<std::string> recent_;
};
