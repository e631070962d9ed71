/*
 * Wires the buttons and labels first, then fetches a picture in a coroutine. The text with inline
 * pictures is set only after the download has ended, whether it succeeded or not.
 */
#include "debug/scenes/test_ui.h"

#if TAVRO_DEVELOPER_SCENES

#include "core/ui/text/emoji_text.h"
#include "engine/http/web_request.h"
#include "net/server_config.h"

COMPONENT(Test_UI)

void Test_UI::Awake() {
  SetButtonListener(button, {this, [this] { textButton->color = Color(1, 0, 0, 1); }});
  SetButtonListener(buttonOneShot, {this, [] {}}, true);
  SetButtonListener(buttonInteractable,
                    {this, [this] { buttonInteractable->interactable = false; }});
  SetText(textButton, "button");
  SetText(textOneShot, "One Shot");
  SetText(textInteractable, "Interactable");
}

void Test_UI::Start() { StartCoroutine(Run()); }

StepOf<Ref<Texture>> Test_UI::LoadPicture() {
  const std::shared_ptr<WebRequest> request =
      WebRequest::Get(TAVRO::Network::ServerConfig::AssetUrl() + kPicturePath);
  request->Send();
  // The condition holds its own shared pointer, so the request lives as long as it is being
  // polled.
  co_await Until([request] { return request->isDone(); });
  if (request->result() != WebRequest::Result::Success) co_return nullptr;
  co_return Texture::Decode(request->data());
}

Step Test_UI::Run() {
  // With no picture, the image keeps the texture it had and the text is still set.
  if (const Ref<Texture> picture = co_await LoadPicture()) rawImage->texture = picture;
  SetText(emojiText, std::string(kEmojiLine) + "\n" + kEmojiSecondLine);
}

#endif  // TAVRO_DEVELOPER_SCENES
