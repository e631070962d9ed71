#include "core/ui/text/emoji_text.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/step/frame_demand.h"

namespace UI {
namespace {

constexpr float kShakeReach = 2;

}  // namespace

COMPONENT(EmojiText)

std::u16string EmojiText::Compose(std::u16string source) {
  images.clear();
  shakes.clear();
  // Texts that other players wrote are set plain: read as markup, their tags would put pictures and
  // trembling words on this player's screen, as the engine's tags would size and colour it.
  std::u16string displayed = richText ? ParseText(source, images, shakes) : source;
  shakeOffsets.assign(shakes.size(), Vec2(0));
  return displayed;
}

const std::vector<ImageData>& EmojiText::ImageDatas() {
  displayedText();
  return images;
}

int EmojiText::GetNoVertsCount(int index) {
  const ShapedText& shaped = shapedText();
  const auto end = shaped.begin() + std::clamp<ptrdiff_t>(index, 0, ssize(shaped));
  return static_cast<int>(
      std::count_if(shaped.begin(), end, [](const auto& unit) { return !unit.hasQuad(); }));
}

void EmojiText::LateUpdate() {
  displayedText();
  // Trembling words move in every frame, so a text on screen that has them keeps the frames
  // coming; on a still screen the host would rest and the words stand.
  if (!shakes.empty() && drawnFrame + 1 >= Time::frameCount()) FrameDemand::Continue();
  for (Vec2& offset : shakeOffsets) {
    offset = {Random::Range(-kShakeReach, kShakeReach), Random::Range(-kShakeReach, kShakeReach)};
  }
  BuildImage();
}

Vec2 EmojiText::ShakeOffsetAt(int index) const {
  for (size_t i = 0; i < shakes.size(); ++i) {
    if (index >= shakes[i].startTextIndex && index < shakes[i].endTextIndex) return shakeOffsets[i];
  }
  return Vec2(0);
}

void EmojiText::BuildImage(std::optional<std::vector<ImageData>> overwriteImages) {
  ImageDatas();
  if (overwriteImages) images = std::move(*overwriteImages);
  if (!images.empty() && !AtlasLoaded()) return;
  const auto& characters = layout().characters;
  size_t count = 0;
  for (; count < images.size(); ++count) {
    ImageData& data = images[count];
    // A given picture may stand past the end of the text: it and those after it get none.
    if (data.textIndex < 0 || data.textIndex >= ssize(characters)) break;
    const size_t i = count;
    // Each picture whose placeholder the box cuts off is hidden, those after the first one too:
    // left as they were, they would stand where an earlier text had put them.
    const Ref<Image> picture = ShowPicture(i, data.textIndex, static_cast<float>(fontSize),
                                           FindSprite(data.generalImageId));
    picture->transform()->anchoredPosition += ShakeOffsetAt(data.textIndex);
    data.image = picture;
  }
  HidePicturesFrom(count);
}

void EmojiText::FillMesh(Mesh& mesh, const MeshContext& context) {
  drawnFrame = Time::frameCount();
  Text::FillMesh(mesh, context);
  ModifyMesh(mesh);
}

void EmojiText::ModifyMesh(Mesh& mesh) {
  const auto firstVertex = [&](int index) {
    return std::min((index - GetNoVertsCount(index)) * TextMesh::kVerticesPerCharacter,
                    static_cast<int>(mesh.vertices.size()));
  };
  for (size_t i = 0; i < shakes.size(); ++i) {
    const int end = firstVertex(shakes[i].endTextIndex);
    for (int vertex = firstVertex(shakes[i].startTextIndex); vertex < end; ++vertex) {
      mesh.vertices[vertex].position += Vec3(shakeOffsets[i], 0);
    }
  }
}

}  // namespace UI
