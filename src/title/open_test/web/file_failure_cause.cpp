/*
 * Turns an errno value into localized text, with one message for each cause named in the switch
 * and a localized format for the rest.
 */
#include "title/open_test/web/file_failure_cause.h"

#include <cerrno>
#include <system_error>

#include "content/localize/localize_manager.h"

namespace TAVRO::Modal {

std::string FileFailureCause(int code) {
  using Localize::LocalizeManager;
  switch (code) {
    case EISDIR:
      return LocalizeManager::Get("OPENTEST_CAUSE_FOLDER");
    case EACCES:
    case EPERM:
    case EROFS:
      return LocalizeManager::Get("OPENTEST_CAUSE_DENIED");
    case ENOSPC:
    case EDQUOT:
      return LocalizeManager::Get("OPENTEST_CAUSE_FULL");
    case ENOENT:
      return LocalizeManager::Get("OPENTEST_CAUSE_MISSING");
    default:
      // The generic category numbers its messages by errno, matching the constants in the cases
      // above.
      return Format(LocalizeManager::Get("OPENTEST_CAUSE_OTHER"),
                    std::generic_category().message(code));
  }
}

}  // namespace TAVRO::Modal
