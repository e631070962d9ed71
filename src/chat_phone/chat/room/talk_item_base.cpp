#include "chat_phone/chat/room/talk_item_base.h"

#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_group.h"

namespace TAVRO::Chat::Room {

COMPONENT(Chat::Room::TalkItemBase)

void TalkItemBase::SetReaded(const std::vector<int>& /*charaIds*/) {}

void TalkItemBase::SetReaded(int /*charaId*/) {}

void TalkItemBase::SetCulled(bool culled) {
  if (culled == bCulled) return;
  bCulled = culled;
  const Ref<LayoutElement> element = gameObject()->GetOrAddComponent<LayoutElement>();
  const Ref<LayoutGroup> group = gameObject()->GetComponent<LayoutGroup>();
  const std::vector<Ref<Transform>> parts = transform()->children();
  if (culled) {
    keptHeight = element->preferredHeight;
    element->preferredHeight = transform()->rect().height;
    keptActive.clear();
    for (const Ref<Transform>& part : parts) {
      keptActive.push_back(part->gameObject()->activeSelf());
      part->gameObject()->SetActive(false);
    }
  } else {
    element->preferredHeight = keptHeight;
    for (size_t index = 0; index < parts.size() && index < keptActive.size(); ++index)
      parts[index]->gameObject()->SetActive(keptActive[index]);
  }
  if (group) group->SetEnabled(!culled);
}

}  // namespace TAVRO::Chat::Room
