/*
 * Takes back all objects a CacheObject handed out.
 */
#include "glintly/video/page_parts.h"

namespace TAVRO::Glintly {

void CacheObject::Reset(bool inactive) {
  if (m_built) {
    if (inactive) {
      for (const auto& object : m_objects) BehaviourBase::SetActive(object, false);
    }
    m_useCount = 0;
    return;
  }
  // Before the first Get nothing is gathered, so the children are hidden directly.
  for (const Ref<Transform>& child : m_createRoot->children())
    child->gameObject()->SetActive(false);
}

}  // namespace TAVRO::Glintly
