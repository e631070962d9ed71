#pragma once

#include <vector>

#include "core/animation/animation_in_out.h"
#include "core/ui/text/emoji_text.h"
#include "engine/ui/graphics/canvas.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "net/records/notice.h"
#include "ui_common/modal/modal_button.h"

namespace TAVRO::Modal {

/// One notice: its title, when it was updated, and a body of text blocks and pictures. A picture
/// is written in the body as <img src="path" width="600" height="300" url="https://...">; one with
/// a url opens that web address in the browser when tapped.
class ModalNotification : public UIBase {
 public:
  /// Longest text block in characters; a block is cut at a blank past kPreferredBlock when it can
  /// be.
  static constexpr int kMaxBlock = 12000;
  static constexpr int kPreferredBlock = 10000;

  /// Fills the dialog and shows it; ends once it is fully shown.
  Step ViewInfo(Shared<Network::Response::Info::List> info);
  void Close();

  /// The pieces of a body, in order: text, or a picture tag's inside.
  struct Piece {
    bool isImage = false;
    std::string content;
    bool operator==(const Piece&) const = default;
  };
  static std::vector<Piece> SplitBody(std::string_view message);

 protected:
  void Awake() override;

 private:
  void CreateViewInfo(std::string_view message);
  void CreateText(std::string message);
  void CreateImage(std::string_view tag);
  void TitleTextEllipsis(const std::string& text);
  Step Closing();

  OptionalRef<Canvas> canvas;
  OptionalRef<Button> buttonBackScreen;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> animInOut;
  OptionalRef<GameObject> textSentencePrefab;
  OptionalRef<GameObject> imagePrefab;
  OptionalRef<Button> buttonClose;
  OptionalRef<Text> textUpdateTime;
  OptionalRef<::UI::EmojiText> textTitle;
  OptionalRef<ScrollRect> scrollRect;
  FIELDS(ModalNotification, canvas, buttonBackScreen, animInOut, textSentencePrefab, imagePrefab,
         buttonClose, textUpdateTime, textTitle, scrollRect)

  std::vector<Ref<GameObject>> viewList;
  Action<> closeAction;
};

}  // namespace TAVRO::Modal
