#pragma once

#include "quest/map/coma/base_coma.h"

namespace TAVRO::SceneQuest::Coma {

/// A story part (kind 3): a tap hands it to the story player through the main state.
class ScenarioComa : public BaseComa {
 public:
  void Initialize(PartType comaType, int myID, MapType mapType,
                  const Ref<Texture>& comaImage) override;
  void OnButton() override;
  void SetActiveLockObj() override;
  bool IsOpenRequirement() const { return CheckPartOpenRequirement(); }

 private:
  OptionalRef<RawImage> lockObj;
  FIELDS(ScenarioComa, lockObj)
};

}  // namespace TAVRO::SceneQuest::Coma
