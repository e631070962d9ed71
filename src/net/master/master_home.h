/*
 * Describes what the home screen starts with: the app icons and their pages, the backgrounds, and
 * the music. The icon table can be read page by page, while backgrounds and music are keyed by
 * collection_id.
 */
#pragma once

#include "net/enums/home.h"
#include "net/records/common_rows.h"
#include "net/records/response_base.h"
#include "net/records/row_search.h"

namespace TAVRO::Network::Response {

/// Where each app starts out on the home screen.
struct MasterHomeIcon : ResponseBase {
  struct List {
    // AppType casts this without a range check, so a number unknown to HomeIcon passes through and
    // callers need a default case.
    int type = 0;
    int sort = 0;
    int page = 0;
    FIELDS(List, type, sort, page)

    HomeIcon AppType() const { return static_cast<HomeIcon>(type); }
  };

  Array<Shared<List>> list;
  FIELDS(MasterHomeIcon, list)

  int MaxPageNo() const;
  // Compares with the stored page number as it is, without shifting between counting from 0 and
  // from 1.
  Array<Shared<List>> GetByPage(int page) const { return SelectRows(list, &List::page, page); }
};

/// The home screen's backgrounds.
struct MasterHomeImage : ResponseBase {
  struct List {
    // The one background_type for which IsMultiBg is true.
    static constexpr int kMultiBackgroundType = 5;

    using AnimationList = AnimationLayer;

    int collection_id = 0;
    int background_type = 0;
    int effect_type = 0;
    std::string texture_image;
    Array<Shared<AnimationList>> animation_list;
    FIELDS(List, collection_id, background_type, effect_type, texture_image, animation_list)

    bool IsMultiBg() const { return background_type == kMultiBackgroundType; }
  };

  Array<Shared<List>> list;
  FIELDS(MasterHomeImage, list)
};

struct MasterHomeBgm : ResponseBase {
  using List = CollectionRow;

  Array<Shared<List>> list;
  FIELDS(MasterHomeBgm, list)
};

}  // namespace TAVRO::Network::Response
