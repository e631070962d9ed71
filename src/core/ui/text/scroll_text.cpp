#include "core/ui/text/scroll_text.h"

#include "engine/ui/text/text.h"

COMPONENT(ScrollText)

void ScrollText::Init() {
  if (const auto text = GetComponent<Text>()) {
    text->horizontalOverflow = HorizontalWrapMode::Overflow;
  }
}

void ScrollText::ModifyMesh(Mesh& mesh) {
  constexpr size_t charVertexCount = TextMesh::kVerticesPerCharacter;
  constexpr size_t kRightEdgeVertex = 3;
  const std::span<Vertex> vertices = mesh.vertices;
  const size_t characters = vertices.size() / charVertexCount;
  if (characters == 0) return;

  // The box is read as it is drawn, not kept from the waking: a row laid out after it woke would
  // scroll by the width of the template it was made from.
  const Rect box = transform()->rect();
  const float width =
      vertices.last(charVertexCount)[kRightEdgeVertex].position.x - vertices[0].position.x;
  if (box.width >= _space + (width - width / static_cast<float>(characters))) return;

  const float period = width + _space;
  const float scrolled = std::fmod(_offset, period);
  for (size_t i = 0; i < characters; ++i) {
    const std::span quad = vertices.subspan(i * charVertexCount, charVertexCount);
    const bool leftTheBox = quad[kRightEdgeVertex].position.x - scrolled < box.x;
    for (Vertex& vertex : quad) vertex.position.x += (leftTheBox ? period : 0) - scrolled;
  }
}
