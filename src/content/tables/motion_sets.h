#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/prelude.h"

namespace TAVRO::Voice {

/// Where a character and the room stand for one motion of a room date, and which props it uses.
struct MotionInfo {
  struct Posture {
    std::string name;
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    FIELDS(Posture, name, position, rotation)
  };
  struct PropData {
    std::string name;  // The prop's template.
    std::string animationName;
    FIELDS(PropData, name, animationName)
  };

  Posture chara;
  Posture roomObj;
  std::vector<PropData> props;
  FIELDS(MotionInfo, chara, roomObj, props)
};

/// The motion sets of the room dates, read from their data files.
struct MotionSO {
  std::vector<MotionInfo> m_list;
  FIELDS(MotionSO, m_list)

  /// The first whose character posture has that name.
  std::optional<MotionInfo> Get(std::string_view motionName) const {
    for (const MotionInfo& info : m_list) {
      if (info.chara.name == motionName) return info;
    }
    return std::nullopt;
  }
};

/// How far the eyes close for each facial expression of the room dates.
struct FacialSO {
  struct Facial {
    int id = 0;
    float eyeValue = 0;
    FIELDS(Facial, id, eyeValue)
  };
  std::vector<Facial> m_list;
  FIELDS(FacialSO, m_list)
};

}  // namespace TAVRO::Voice
