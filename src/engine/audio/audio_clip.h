#pragma once

#include <memory>

#include "engine/audio/samples.h"
#include "engine/object/object.h"

namespace engine {

/// A decoded sound. As a resource it is decoded at once, as an asset of a bundle on a worker.
class AudioClip : public Object {
 public:
  explicit AudioClip(std::shared_ptr<const Samples> samples) : samples_(std::move(samples)) {}

  /// In seconds.
  float length() const { return static_cast<float>(samples_->seconds()); }
  const std::shared_ptr<const Samples>& samples() const { return samples_; }

 private:
  std::shared_ptr<const Samples> samples_;
};

}  // namespace engine
