#include "debug/scenes/test_ui.h"

#if TAVRO_DEVELOPER_SCENES

#include "core/ui/text/emoji_text.h"
#include "engine/assets/resources.h"
#include "engine/base/files.h"
#include "engine/step/background.h"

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
  const std::optional<Path> file = Resources::FindFile(kPictureFile, ".png");
  if (!file) co_return nullptr;
  const std::optional<std::string> bytes = co_await BackgroundTask<std::optional<std::string>>(
      [path = *file] { return ReadFile(path); });
  co_return bytes ? Texture::Decode(*bytes) : nullptr;
}

Step Test_UI::Run() {
  if (const Ref<Texture> picture = co_await LoadPicture()) rawImage->texture = picture;
  SetText(emojiText, std::string(kEmojiLine) + "\n" + kEmojiSecondLine);
}

#endif  // TAVRO_DEVELOPER_SCENES
