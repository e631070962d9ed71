#pragma once

#include <string>
#include <vector>

#include "core/ui/text/picture_text.h"
#include "engine/ui/events/pointer_handlers.h"

// A text with links, <a href=target>label</a>, and pictures from the emoji atlas,
// <quad name=atlas#sprite size=40 width=1/>. A sprite named "gif..._0" runs through the frames
// "gif..._0" to "gif..._2".
class RichText : public UI::PictureText, public PointerClickHandler {
 public:
  RichText() { raycastTarget = true; }

  // The text as it is laid out, with links coloured and a placeholder for each picture.
  std::string GetOutputText() { return ToUtf8(displayedText()); }
  // The length of the text when each picture counts as four characters.
  int RealLength();

  void OnPointerClick(const PointerEventData& data) override;
  // Stops or restarts the frames of an animated ("gif") picture until the text changes; stopped,
  // it keeps the frame it shows. The frames are found in the emoji atlas by the sprite's name.
  void SetImageAnimationActive(const Ref<Image>& _image, const std::string& atlasname,
                               const std::string& _name, bool active);

  Event<const std::string&> onHrefClick;  // Gives the link's target.

 protected:
  void LateUpdate() override { UpdateQuadImage(); }
  std::u16string Compose(std::u16string source) override;

 private:
  // Indices are those of the output text.
  struct HrefInfo {
    int startIndex;
    int endIndex;  // The first after the label.
    std::string name;
  };

  struct Quad {
    int index;
    std::string spriteName;
    float size;
  };

  void AppendWithQuads(std::string_view piece, std::string& output);
  void UpdateQuadImage();
  static Ref<Sprite> LoadSprite(const std::string& name);

  std::vector<HrefInfo> m_HrefInfos;
  std::vector<Quad> quads;
  int quadMarkupLength = 0;
  std::vector<Weak<Image>> stoppedAnimations;
  FIELDS(RichText, onHrefClick)
};
