#pragma once

#include <vector>

#include "core/ui/text/emoji_markup.h"
#include "core/ui/text/picture_text.h"

namespace UI {

// A text with inline pictures, <img id=heart>, and trembling words, <shake>...</shake>. `text`
// keeps the markup as it was written.
class EmojiText : public PictureText, public EmojiMarkup {
 public:
  using Text::displayedText;
  const std::vector<ImageData>& ImageDatas();

  // How many displayed characters before `index` have no vertices.
  int GetNoVertsCount(int index);
  // Puts the pictures in place now. This also happens in every frame.
  void BuildImage();

  void FillMesh(Mesh& mesh, const MeshContext& context) override;

 protected:
  void LateUpdate() override;
  std::u16string Compose(std::u16string source) override;

 private:
  void ModifyMesh(Mesh& mesh);
  Vec2 ShakeOffsetAt(int index) const;

  std::vector<ImageData> images;
  std::vector<ShakeData> shakes;
  std::vector<Vec2> shakeOffsets;  // This frame's, one for each range.
};

}  // namespace UI
