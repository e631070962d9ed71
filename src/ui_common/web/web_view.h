#pragma once

#include <string>

#include "core/ui/ui_base.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "ui_common/web/web_page.h"

namespace TAVRO::Modal {

/// A page from the web inside a dialog: its title, text and links, in a scrolling column. A link
/// to the page's own server opens in its place; any other web link goes to the system browser
/// through the checked opener (Application::OpenUrl), and nothing else is followed.
class WebView : public UIBase {
 public:
  /// An empty address shows that the page is not published, and asks nothing of the network.
  void LoadURL(std::string url);
  void SetVisibility(bool visible);

  const std::string& Url() const { return url; }
  bool IsLoading() const { return loading.IsRunning(); }
  /// The page shown; without blocks until one has loaded.
  const WebPage& Page() const { return page; }

 protected:
  void Awake() override;

 private:
  Step Load(std::string address);
  void Show(WebPage shown);
  /// A page of one paragraph, the text of that key.
  void ShowNotice(std::string_view key);
  void Clear();
  void Follow(const std::string& href);
  Ref<GameObject> PrefabOf(WebPage::Kind kind) const;

  OptionalRef<Text> textTitle;
  OptionalRef<ScrollRect> scroll;
  Ref<Transform> content;
  Ref<GameObject> headingPrefab;
  Ref<GameObject> paragraphPrefab;
  Ref<GameObject> itemPrefab;
  Ref<GameObject> linkPrefab;
  OptionalRef<GameObject> goLoading;
  FIELDS(WebView, textTitle, scroll, content, headingPrefab, paragraphPrefab, itemPrefab,
         linkPrefab, goLoading)

  std::string url;
  WebPage page;
  Coroutine loading;
};

}  // namespace TAVRO::Modal
