#pragma once

#include <optional>
#include <vector>

#include "core/ui/text/emoji_markup.h"
#include "core/ui/text/picture_text.h"

namespace UI {

// A text with inline pictures, <img id=heart>, and trembling words, <shake>...</shake>.
//
// `text` keeps the markup as it was written, and the text without its tags is
// `displayedText()`. `text` is the field that layouts fill and that Instantiate copies: holding
// the displayed text there, a copied or re-laid text would lose its pictures and its shakes.
class EmojiText : public PictureText, public EmojiMarkup {
 public:
  using Text::displayedText;
  const std::vector<ImageData>& ImageDatas();

  // How many displayed characters before `index` have no vertices.
  int GetNoVertsCount(int index);
  // Puts the pictures in place now. This also happens in every frame. `overwriteImages`, when
  // given, stands for the pictures of the text until the text changes.
  void BuildImage(std::optional<std::vector<ImageData>> overwriteImages = std::nullopt);

  // Kept for callers that start the pictures themselves; the text lays them out either way.
  bool IsAutoStartBuildImage() const { return isAutoStartBuildImage; }
  void SetIsAutoStartBuildImage(bool value) { isAutoStartBuildImage = value; }

  void FillMesh(Mesh& mesh, const MeshContext& context) override;
  // The shakes move the text's own mesh each frame, so it is copied.
  KeptMesh FilledMesh(Mesh& scratch, const MeshContext& context) override {
    return Graphic::FilledMesh(scratch, context);
  }

 protected:
  void LateUpdate() override;
  std::u16string Compose(std::u16string source) override;

 private:
  void ModifyMesh(Mesh& mesh);
  Vec2 ShakeOffsetAt(int index) const;

  std::vector<ImageData> images;
  std::vector<ShakeData> shakes;
  std::vector<Vec2> shakeOffsets;  // This frame's, one for each range.
  int64_t drawnFrame = -2;         // The last frame that drew the text.
  bool isAutoStartBuildImage = true;
};

}  // namespace UI
