#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/text/text.h"
#include "net/enums/account.h"

namespace TAVRO::Common {

// Operations on rich text as EmojiText reads it. Main thread only.
class MessageUtility {
 public:
  struct Tag {
    std::string tagText;  // As written, with its value.
    std::string closeTag;
  };

  // A server text holds "Japanese@English@Chinese@Korean", with "@@" for a real '@'.
  static std::string SplitByLanguage(std::string_view text, Network::LanguageId languageId);
  // The player's part, or the English one when that is empty.
  static std::string SplitByLanguage(std::string_view text);
  // The language of that part.
  static Network::LanguageId GetLanguageInText(std::string_view text);

  // For Chinese and Korean players, makes the spaces of a text in their script no-break spaces.
  static std::string ReplaceSpace(std::string_view text);
  static bool IsKanjiAndHangeul(std::string_view text);

  // Cuts a message into pages of `lineCount` lines, each ended by a line feed. Tags open at a
  // page's end are closed there and reopened on the next. Leaves `text` set not to wrap.
  static std::vector<std::string> GetNewPageMessage(const std::string& message,
                                                    const engine::Ref<engine::Text>& text,
                                                    engine::Vec2 textSize, int lineCount);
  static std::vector<std::string> GetNewPageMessage(const std::vector<std::string>& messages,
                                                    const engine::Ref<engine::Text>& text,
                                                    engine::Vec2 textSize, int lineCount);

  // Shortens a message until it fits `lineCount` lines together with "..." and `lastString`; at
  // worst those two are all that is left. `bProhibition` applies the line-break rules first.
  static std::string GetEllipsis(std::string message, const engine::Ref<engine::Text>& text,
                                 engine::Vec2 textSize, int lineCount, bool bProhibition,
                                 const std::string& lastString = "");

  // The tags that are open at the end of the text, oldest first.
  static std::vector<Tag> GetActiveTags(std::string_view text);
};

}  // namespace TAVRO::Common
