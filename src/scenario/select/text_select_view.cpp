/*
 * Shows a block's answers as buttons and waits for one to be taken. A tap only notes its index in
 * `picked`; the loop in `Execute` sees it on a later frame and hands it to the manager. A refusal
 * builds the buttons anew and waits again, while a taken answer or an abort clears and hides the
 * view.
 */
#include "scenario/select/text_select_view.h"

#include "content/sound/se_player.h"
#include "engine/ui/text/text.h"
#include "scenario/message.h"
#include "scenario/script_runner.h"
#include "scenario/select/select_manager.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/text/message_utility.h"

namespace TAVRO::Adv {
namespace {

using Common::Loading::LoadingManager;

void Show(const Ref<Transform>& root, std::string_view path, bool shown) {
  if (const Ref<Transform> part = root->Find(path)) part->gameObject()->SetActive(shown);
}

}  // namespace

COMPONENT(Adv::TextSelectView)

void TextSelectView::Build(const Ref<Select::Manager>& manager, size_t maxButtons) {
  Clear();
  const auto& datas = manager->CurrentSelect().Datas;
  // Answers past the limit are left out: six on the story screen give four buttons.
  const size_t shown = std::min(datas.size(), maxButtons);
  manager->SetShown(shown);
  for (size_t i = 0; i < shown; ++i) {
    const Select::Data& data = datas[i];
    const Ref<GameObject> made = Instantiate(buttonPrefab, content);
    made->name = fmt::format("Choice{}", i + 1);
    made->SetActive(true);
    const Ref<Transform> root = made->transform();
    const std::string text =
        Message::ReplaceName(Common::MessageUtility::SplitByLanguage(data.cmd->Text()));
    SetText(root->Find("Label")->gameObject()->GetComponent<Text>(), text);
    const bool isPaid = manager->IsPaid(data.cmd->CheckPoint());
    // A priced answer shows either its price or the paid mark, a free one neither.
    const bool isPriced = data.IsPurchase() && !isPaid;
    Show(root, "Price", isPriced);
    Show(root, "Paid", data.IsPurchase() && isPaid);
    Show(root, "Chosen", manager->IsSelect(data.cmd->CheckPoint()));
    if (isPriced) {
      SetText(root->Find("Price/Cost")->gameObject()->GetComponent<Text>(),
              Format("{0:#,0}", data.PurchaseCost()));
    }
    SetButtonListener(made->GetComponent<Button>(),
                      {this, [this, i] {
                         Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::DecideSmall);
                         // The first tap wins; later ones in the same round change nothing.
                         if (picked < 0) picked = static_cast<int>(i);
                       }});
  }
}

void TextSelectView::Clear() {
  while (content->childCount() > 0) DestroyImmediate(content->GetChild(0)->gameObject());
}

Step TextSelectView::Execute(Ref<Select::Manager> manager, Ref<Main> main) {
  // The call screen has room for one answer more than the story screen.
  const size_t maxButtons = main->CurrentPhoneVC ? kMaxCallButtons : kMaxStoryButtons;
  Build(manager, maxButtons);
  gameObject()->SetActive(true);
  while (!main->IsCommandAbort()) {
    // Forgets the refused pick, which would otherwise be sent again without a tap.
    picked = -1;
    while (picked < 0 && !main->IsCommandAbort()) co_await NextFrame();
    if (picked < 0) break;
    LoadingManager::SetTouchBlock(true);
    const bool taken = co_await manager->OnSelect(picked);
    LoadingManager::SetTouchBlock(false);
    if (taken) break;
    // Reads the paid and chosen marks afresh, as they may have changed during the attempt.
    Build(manager, maxButtons);
  }
  Clear();
  gameObject()->SetActive(false);
}

}  // namespace TAVRO::Adv
