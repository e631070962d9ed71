#pragma once

#include "engine/scene/instantiate.h"

namespace TAVRO::Gacha::UI {

/// An icon made from a template inside its holder, shrunk to the holder's height and shown.
template <class T>
Ref<T> MakeIconIn(const Ref<GameObject>& iconTemplate, const Ref<Transform>& holder) {
  const Ref<GameObject> made = Instantiate(iconTemplate, holder);
  const float side = made->transform()->sizeDelta.y;
  if (side > 0) {
    const float scale = holder->rect().height / side;
    made->transform()->localScale = {scale, scale, 1};
  }
  made->transform()->anchoredPosition = {0, 0};
  made->SetActive(true);
  return made->GetComponent<T>();
}

}  // namespace TAVRO::Gacha::UI
