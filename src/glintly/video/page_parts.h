#pragma once

#include <string>
#include <vector>

#include "core/behaviour/behaviour_base.h"

namespace TAVRO::Glintly {

/// One comment or effect on a video's timeline. An entry with an effect id of 1 or more is an
/// effect, any other a comment.
struct TimelineData {
  int m_msec = 0;
  int m_charaId = 0;  ///< The account of a scripted comment.
  int m_userId = 0;   ///< The player who posted it.
  std::string m_comment;
  int m_effectId = 0;

  bool IsEffect() const { return m_effectId >= 1; }
};

/// Objects handed out in order and taken back all at once: the rows under `m_createRoot`, and
/// copies of the template once those run out.
struct CacheObject {
  Ref<GameObject> m_template;
  Ref<Transform> m_createRoot;
  int m_useCount = 0;
  FIELDS(CacheObject, m_template, m_createRoot)

  template <class T>
  Ref<T> Get() {
    if (!m_built) Build<T>();
    Ref<GameObject> object;
    if (m_useCount < static_cast<int>(m_objects.size())) {
      object = m_objects[m_useCount];
    } else {
      object = BehaviourBase::Instantiate(m_template, m_createRoot);
      m_objects.push_back(object);
    }
    ++m_useCount;
    object->SetActive(true);
    return object->GetComponent<T>();
  }
  void Reset(bool inactive);
  void Set(const Ref<GameObject>& prefab, const Ref<Transform>& root) {
    m_template = prefab;
    m_createRoot = root;
  }
  const std::vector<Ref<GameObject>>& Objects() const { return m_objects; }

 private:
  template <class T>
  void Build() {
    for (const Ref<T>& component : m_createRoot->GetComponentsInChildren<T>(true))
      m_objects.push_back(component->gameObject());
    m_built = true;
  }

  std::vector<Ref<GameObject>> m_objects;
  bool m_built = false;
};

/// Two sets of objects of which one shows at a time.
struct SwitchObject {
  std::vector<Ref<GameObject>> m_enableObjects;
  std::vector<Ref<GameObject>> m_disableObjects;
  FIELDS(SwitchObject, m_enableObjects, m_disableObjects)

  void Switch(bool enable) {
    for (const auto& object : m_enableObjects) BehaviourBase::SetActive(object, enable);
    for (const auto& object : m_disableObjects) BehaviourBase::SetActive(object, !enable);
  }
};

}  // namespace TAVRO::Glintly
