// A puppet's ".rig" file from its bundle, posed by each of its animations as the view plays them.
#include "content/rig/rig_data.h"
#include "engine/reflect/json.h"
#include "fuzz/fuzz_input.h"

namespace {

using TAVRO::Rig::Pose;
using TAVRO::Rig::RigRecord;

constexpr float kTimes[] = {-1.0f, 0.0f, 0.25f, 1.0f, 60.0f};

void Read(std::string_view input) {
  RigRecord rig;
  engine::FromJsonOverwrite(input, rig);
  Pose pose(rig);
  for (const RigRecord::Animation& animation : rig.animations) {
    for (const float time : kTimes) pose.Apply(rig, animation, time, animation.difference);
  }
}

}  // namespace

FUZZ_TARGET("rig", Read)
