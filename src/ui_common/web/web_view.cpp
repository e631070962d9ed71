/*
 * Shows one web page as a column of rows cloned from prefabs, one row per block. LoadURL runs one
 * load at a time: the step clears the old rows, waits for the request and hands the parsed page to
 * Show, or a one-paragraph notice if there is nothing to show. A tapped link comes back through
 * Follow, which either starts the next load here or passes the address to the system browser.
 */
#include "ui_common/web/web_view.h"

#include "content/localize/localize_manager.h"
#include "engine/host/application.h"
#include "engine/http/web_request.h"

namespace TAVRO::Modal {
namespace {

/// "http://host:port" of an address, which links are compared by.
std::string_view OriginOf(std::string_view address) {
  const size_t hostStart = address.find("://");
  if (hostStart == address.npos) return "";
  return address.substr(0, address.find_first_of("/?#", hostStart + 3));
}

}  // namespace

COMPONENT(WebView)

void WebView::Awake() {
  for (const Ref<GameObject>& prefab : {headingPrefab, paragraphPrefab, itemPrefab, linkPrefab})
    SetActive(prefab, false);
  SetActive(goLoading, false);
}

void WebView::LoadURL(std::string address) {
  // An earlier load still waiting for its answer would otherwise show its page over the new one.
  StopCoroutine(loading);
  loading = StartCoroutine(Load(std::move(address)));
}

void WebView::SetVisibility(bool visible) { SetActive(gameObject(), visible); }

// Destroying the view ends this step, and with it the request, which aborts.
Step WebView::Load(std::string address) {
  // Kept before the request is sent, because Follow compares the links of the page with this
  // address.
  url = address;
  Clear();
  // A document that nobody publishes comes with no address: say so rather than blame the network.
  if (address.empty()) {
    ShowNotice("WEBVIEW_NO_PAGE");
    co_return;
  }
  SetActive(goLoading, true);
  // Owned by the step, so the reference taken by the wait below stays valid for as long as the
  // step exists.
  const std::unique_ptr<engine::WebRequest> request = engine::WebRequest::Get(address);
  request->Send();
  co_await Until([&request] { return request->isDone(); });
  SetActive(goLoading, false);
  if (request->result() != engine::WebRequest::Result::Success) {
    ShowNotice("WEBVIEW_LOAD_FAILED");
    co_return;
  }
  Show(WebPage::Parse(request->data(), address));
}

void WebView::Show(WebPage shown) {
  page = std::move(shown);
  SetText(textTitle, page.title);
  for (const WebPage::Block& block : page.blocks) {
    const Ref<GameObject> row = Instantiate(PrefabOf(block.kind), content);
    row->SetActive(true);
    SetText(row->GetComponentInChildren<Text>(true), block.text);
    if (block.kind == WebPage::Kind::Link) {
      // The listener has its own copy of the address, as `page` is replaced by the next load.
      SetButtonListener(row->GetComponentInChildren<Button>(true),
                        {this, [this, href = block.href] { Follow(href); }});
    }
  }
  if (scroll) scroll->SetVerticalNormalizedPosition(1);
}

void WebView::ShowNotice(std::string_view key) {
  WebPage notice;
  notice.blocks.push_back({WebPage::Kind::Paragraph, Localize::LocalizeManager::Get(key), ""});
  Show(std::move(notice));
}

void WebView::Clear() {
  page = {};
  SetText(textTitle, "");
  // Counting down keeps the indices still to come valid, even if a destroyed row leaves its parent
  // at once. Prefabs that live under the content are spared, since Show clones them again.
  for (int i = content->childCount() - 1; i >= 0; --i) {
    const Ref<GameObject> row = content->GetChild(i)->gameObject();
    const bool isPrefab =
        row == headingPrefab || row == paragraphPrefab || row == itemPrefab || row == linkPrefab;
    if (!isPrefab) Destroy(row);
  }
}

void WebView::Follow(const std::string& href) {
  if (OriginOf(href) == OriginOf(url)) {
    LoadURL(href);
  } else {
    engine::Application::OpenUrl(href);
  }
}

Ref<GameObject> WebView::PrefabOf(WebPage::Kind kind) const {
  switch (kind) {
    case WebPage::Kind::Heading:
      return headingPrefab;
    case WebPage::Kind::ListItem:
      return itemPrefab;
    case WebPage::Kind::Link:
      return linkPrefab;
    case WebPage::Kind::Paragraph:
      break;
  }
  return paragraphPrefab;
}

}  // namespace TAVRO::Modal
