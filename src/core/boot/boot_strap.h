#pragma once

#include <vector>

#include "core/behaviour/singleton_base.h"

/// Makes the objects that must exist for the whole run, once.
class BootStrap : public SingletonBase<BootStrap> {
 protected:
  void AwakeChild() override;
  void Start() override;

 private:
  std::vector<Ref<GameObject>> m_agoCreateObject;
  FIELDS(BootStrap, m_agoCreateObject)
};
