#pragma once

#include <string>

#include "core/ui/text/emoji_text.h"
#include "core/ui/ui_base.h"
#include "scenario/menu/menu_manager.h"

namespace TAVRO::Adv::Menu {

/// One layout of a backlog row: a title for chat and call lines, the speaker's name plate, the
/// line, and the band behind a chosen answer.
class LogListItemContent : public UIBase {
 public:
  /// The name plate shows only for a line with a speaker.
  void Init(const std::string& name, const std::string& line);
  void SetTitle(const std::string& title);
  void SetSelectColor(Color color);

 private:
  OptionalRef<Text> textTitle;
  OptionalRef<GameObject> goNameRoot;
  OptionalRef<Text> textName;
  OptionalRef<::UI::EmojiText> text;
  OptionalRef<Image> imageSelect;
  /// The width and height the line is broken to.
  Vec2 textSize{0};
  FIELDS(LogListItemContent, textTitle, goNameRoot, textName, text, imageSelect)
};

/// A backlog row, in the layout of its kind of line.
class LogListItem : public BehaviourBase {
 public:
  void Init(LogType type, const std::string& name, const std::string& line);
  void SetSelectColor(Color color);

 private:
  Ref<LogListItemContent> snsPhone;
  Ref<LogListItemContent> advText;
  Ref<LogListItemContent> advSelect;
  FIELDS(LogListItem, snsPhone, advText, advSelect)
};

}  // namespace TAVRO::Adv::Menu
