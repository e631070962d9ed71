#include "engine/render/mesh.h"

namespace engine {

void Mesh::Clear() {
  vertices.clear();
  parts.clear();
}

void Mesh::SetPaint(const Paint& paint) {
  if (!parts.empty() && parts.back().firstVertex == vertices.size()) parts.pop_back();
  if (parts.empty() || parts.back().paint != paint) parts.push_back({vertices.size(), paint});
}

// One vertex at a time: inserting a list goes through the vector's general insertion, which costs
// several times as much for every quad of every graphic drawn. The copies come first, since a
// corner may be a vertex of this mesh that growing it would move.
void Mesh::AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
  const Vertex corners[] = {a, b, c};
  for (const Vertex& corner : corners) vertices.push_back(corner);
}

void Mesh::AddQuad(const Rect& rect, const Rect& uv, Color color) {
  const float right = rect.x + rect.width, top = rect.y + rect.height;
  const float uRight = uv.x + uv.width, vTop = uv.y + uv.height;
  const Vertex topLeft{{rect.x, top, 0}, {uv.x, vTop}, color};
  const Vertex topRight{{right, top, 0}, {uRight, vTop}, color};
  const Vertex bottomRight{{right, rect.y, 0}, {uRight, uv.y}, color};
  const Vertex bottomLeft{{rect.x, rect.y, 0}, {uv.x, uv.y}, color};
  vertices.push_back(topLeft);
  vertices.push_back(topRight);
  vertices.push_back(bottomRight);
  vertices.push_back(bottomRight);
  vertices.push_back(bottomLeft);
  vertices.push_back(topLeft);
}

}  // namespace engine
