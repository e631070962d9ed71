#pragma once

#include "net/records/response_base.h"
#include "net/records/server_date.h"

namespace TAVRO::Network::Response {

/// A page of an event's explanation, shown for a period.
struct PageText {
  int page = 0;
  std::string message;
  int revival_hide = 0;
  std::string start;
  std::string end;
  FIELDS(PageText, page, message, revival_hide, start, end)

  DATE_PROPERTY(Start, start)
  DATE_PROPERTY(End, end)

  bool IsInPeriod() const { return Period{start, end}.Contains(ServerNow()); }
};

/// A boost to what battles give.
struct CampaignRow {
  int campaign_id = 0;
  std::string campaign_code;
  int campaign_type = 0;
  int campaign_rate = 0;  ///< Percent.
  std::string release;
  std::string end;
  FIELDS(CampaignRow, campaign_id, campaign_code, campaign_type, campaign_rate, release, end)

  DATE_PROPERTY(Release, release)
  DATE_PROPERTY(End, end)

  /// Whether it raises anything, and runs now.
  bool IsCampaign() const {
    constexpr int kPlainRate = 100;
    return campaign_rate > kPlainRate && Period{release, end}.Contains(ServerNow());
  }
};

}  // namespace TAVRO::Network::Response
