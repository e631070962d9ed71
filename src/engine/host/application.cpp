/*
 * Passes the game's requests to the current host and answers with a default where there is none,
 * so callers need no check of their own. The quit flag and the list of opened addresses live in
 * process-wide state instead, and work without a host.
 */
#include "engine/host/application.h"

#include <algorithm>

#include "engine/base/global.h"
#include "engine/host/host.h"

namespace engine {
namespace {

struct ApplicationState {
  bool quitting = false;
  std::vector<std::string> openedUrls;
};

// Only what a browser or a mail program shows: no scheme that could start another program.
bool IsOpenableAddress(const std::string& url) {
  // Taken as unsigned, because where char is signed the bytes of UTF-8 text are negative and would
  // count as control characters.
  const auto isControl = [](unsigned char c) { return c < ' '; };
  return (url.starts_with("http://") || url.starts_with("https://") ||
          url.starts_with("mailto:")) &&
         std::ranges::none_of(url, isControl);
}

}  // namespace

void Application::Quit() { Global<ApplicationState>().quitting = true; }

bool Application::isQuitting() { return Global<ApplicationState>().quitting; }

bool Application::isHeadless() { return !Host::Current() || !Host::Current()->HasWindow(); }

bool Application::OpenUrl(const std::string& url) {
  if (!IsOpenableAddress(url)) return false;
  // Recorded before the host is asked, so an address that the host then fails to open is in the
  // list too.
  Global<ApplicationState>().openedUrls.push_back(url);
  return !Host::Current() || Host::Current()->OpenUrl(url);
}

const std::vector<std::string>& Application::openedUrls() {
  return Global<ApplicationState>().openedUrls;
}

std::string Application::clipboard() { return Host::Current() ? Host::Current()->Clipboard() : ""; }

void Application::SetClipboard(const std::string& text) {
  if (Host* host = Host::Current()) host->SetClipboard(text);
}

void Application::StartTextInput(const Rect& caret) {
  if (Host* host = Host::Current()) host->StartTextInput(caret);
}

void Application::StopTextInput() {
  if (Host* host = Host::Current()) host->StopTextInput();
}

// Without a host the status is Unknown and the level -1.
Battery Application::battery() {
  return Host::Current() ? Host::Current()->ReadBattery() : Battery{};
}

std::string Application::locale() { return Host::Current() ? Host::Current()->Locale() : "en_US"; }

}  // namespace engine
