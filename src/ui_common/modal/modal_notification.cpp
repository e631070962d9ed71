/*
 * Shows a notice whose body is cut into text blocks and pictures. ViewInfo clears the blocks of an
 * earlier notice, has SplitBody turn the message into ordered pieces, and copies a hidden template
 * into the scroll area for each one. viewList remembers those copies so that the next call can
 * destroy them. Touches are blocked while the dialog opens and input events are off while it
 * closes; at the end of closing it destroys itself.
 */
#include "ui_common/modal/modal_notification.h"

#include <unicode/uchar.h>

#include "content/images/general_image_manager.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/input/back_button_manager.h"
#include "core/input/event_system_instance.h"
#include "core/scene/scene_manager.h"
#include "core/ui/canvas_extension.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/host/application.h"
#include "engine/ui/layout/layout_element.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/text/message_utility.h"
#include "ui_common/web/web_page.h"

namespace TAVRO::Modal {
namespace {

using Common::Loading::LoadingManager;
using Util::Sound::SeId;

/// The name of the tag whose inside is `inside`; empty unless a blank follows it.
std::string_view TagName(std::string_view inside) {
  // "img src=..." gives "img", while "img" alone or a leading blank gives an empty name, so
  // neither counts as a picture.
  const size_t blank = inside.find_first_of(" \t\r\n");
  return blank == inside.npos || blank == 0 ? std::string_view() : inside.substr(0, blank);
}

/// White space as the notice writers' tools see it: blanks, line breaks and the wide blanks.
bool IsBlank(char16_t unit) { return u_isUWhiteSpace(unit); }

/// The first half of a character written as two UTF-16 units.
bool IsLeadSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

/// A picture's side as written, 100 when the tag leaves it out or writes no whole number.
float SizeAttribute(std::string_view tag, std::string_view name) {
  constexpr int kDefaultSize = 100;
  return static_cast<float>(ParseInt(WebPage::Attribute(tag, name)).value_or(kDefaultSize));
}

}  // namespace

COMPONENT(ModalNotification)

void ModalNotification::Awake() {
  if (canvas) {
    OrbisUtil::Scene::SceneManager::RegisterCanvas(canvas, false);
    CanvasExtension::SetCanvasCamera(canvas);
  }
  // The templates stay hidden; each copy is switched on after it is made.
  SetActive(textSentencePrefab, false);
  SetActive(imagePrefab, false);
  closeAction = {this, &ModalNotification::Close};
  if (buttonClose) {
    buttonClose->seId = SeId::Cancel;
    buttonClose->Init(Localize::LocalizeManager::Get("POST_MODAL_INFO_BUTTON_CLOSE"), closeAction);
  }
  if (buttonBackScreen) {
    buttonBackScreen->seId = SeId::Cancel;
    buttonBackScreen->SetButtonListener(closeAction, false);
  }
}

Step ModalNotification::ViewInfo(Shared<Network::Response::Info::List> info) {
  // Leaves before the touch block is set, so a call that shows nothing can't leave the screen
  // blocked.
  if (!animInOut || !info) co_return;
  LoadingManager::SetTouchBlock(true);
  // Without the text template or the scroll area the body is left as it was, pictures included;
  // title and time are still updated.
  if (textSentencePrefab && scrollRect) {
    for (const Ref<GameObject>& made : viewList) Destroy(made);
    viewList.clear();
    CreateViewInfo(info->message);
  }
  TitleTextEllipsis(info->title);
  const DateTime local = info->UpdateTime().ToLocalTime();
  SetText(textUpdateTime,
          Format(Localize::LocalizeManager::Get("POST_INFO_UPDATE_TIME"), local.Year(),
                 local.Month(), local.Day(), local.Hour(), local.Minute(), local.Second()));
  gameObject()->SetActive(true);
  co_await animInOut->In();
  // The back key gets the closing action once the opening animation has ended, just before touches
  // are let through again.
  BackButtonManager::SetBackAction(closeAction);
  LoadingManager::SetTouchBlock(false);
}

void ModalNotification::Close() { StartCoroutine(Closing()); }

Step ModalNotification::Closing() {
  BackButtonManager::DelItemBackAction(closeAction);
  // Input events are off while the closing animation plays, so taps can't start a second closing.
  // Any new exit between here and the line that enables them must switch them back on.
  EventSystemInstance::SetEnabled(false);
  if (animInOut) co_await animInOut->Out();
  EventSystemInstance::SetEnabled(true);
  Destroy(gameObject());
}

std::vector<ModalNotification::Piece> ModalNotification::SplitBody(std::string_view message) {
  // Block lengths count characters as the notice writers' tools do: UTF-16 units.
  const std::u16string units = ToUtf16(message);
  // A view into units, which therefore has to outlive it.
  const std::u16string_view text = units;
  std::vector<Piece> pieces;
  size_t start = 0;
  // Adds the text from start up to end as a block. An empty stretch adds nothing, so two picture
  // tags side by side leave no blank block between them.
  const auto cut = [&](size_t end) {
    if (end > start) pieces.push_back({false, ToUtf8(text.substr(start, end - start))});
  };
  for (size_t i = 0; i < text.size(); ++i) {
    // A '<' that no '>' closes is plain text.
    if (const size_t close = text.find(u'>', i); text[i] == u'<' && close != text.npos) {
      const std::string inside = ToUtf8(text.substr(i + 1, close - i - 1));
      if (TagName(inside) == "img") {
        cut(i);
        pieces.push_back({true, inside});
        start = close + 1;
      }
      // Jumps to the '>' for other tags too. These stay in the text and skip the length check, so
      // no cut falls inside a tag and a block may run past kMaxBlock because of one.
      i = close;
      continue;
    }
    const size_t length = i - start + 1;
    // A blank that is the 10,000th character of a block or later ends it and stays with it;
    // without such a blank the cut comes at 12,000.
    if (length >= kMaxBlock || (length >= kPreferredBlock && IsBlank(text[i]))) {
      // Never between the two halves of one character, which would show broken on both sides.
      const size_t end = IsLeadSurrogate(text[i]) && length > 1 ? i : i + 1;
      cut(end);
      start = end;
      // The loop's ++i then goes on at end, the first character of the next block.
      i = end - 1;
    }
  }
  cut(text.size());
  return pieces;
}

void ModalNotification::CreateViewInfo(std::string_view message) {
  for (const Piece& piece : SplitBody(message)) {
    // Pieces are made in body order, text and pictures under the same parent.
    piece.isImage ? CreateImage(piece.content) : CreateText(piece.content);
  }
}

void ModalNotification::CreateText(std::string message) {
  if (!textSentencePrefab || !scrollRect) return;
  const Ref<GameObject> block = Instantiate(textSentencePrefab, scrollRect->content);
  block->SetActive(true);
  SetText(block->GetComponentInChildren<Text>(true), std::move(message));
  viewList.push_back(block);
}

void ModalNotification::CreateImage(std::string_view tag) {
  if (!imagePrefab || !scrollRect) return;
  const Ref<GameObject> picture = Instantiate(imagePrefab, scrollRect->content);
  picture->SetActive(true);
  if (const Ref<LayoutElement> size = picture->GetComponent<LayoutElement>()) {
    size->preferredWidth = SizeAttribute(tag, "width");
    size->preferredHeight = SizeAttribute(tag, "height");
  }
  const Ref<RawImage> image = picture->GetComponentInChildren<RawImage>(true);
  if (image) GeneralImageManager::Load(WebPage::Attribute(tag, "src"), image);
  if (const std::string url = WebPage::Attribute(tag, "url"); !url.empty()) {
    Ref<engine::Button> button = picture->GetComponent<engine::Button>();
    // A template without a button gets one here, for pictures that carry a url.
    if (!button) button = picture->AddComponent<engine::Button>();
    button->interactable = true;
    // The url is captured by copy, because the local string is gone by the time of a tap.
    SetButtonListener(button, {this, [url] {
                                 Util::Sound::SePlayer::PlaySE(SeId::Select);
                                 Application::OpenUrl(url);
                               }});
  }
  viewList.push_back(picture);
}

void ModalNotification::TitleTextEllipsis(const std::string& text) {
  if (!textTitle) return;
  const Vec2 box = textTitle->transform()->rect().size();
  SetText(textTitle, Common::MessageUtility::GetEllipsis(text, textTitle.get(), box, 1, false));
}

}  // namespace TAVRO::Modal
