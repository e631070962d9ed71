#pragma once

#include "net/records/account.h"
#include "net/records/card.h"
#include "net/records/collection.h"
#include "net/records/item.h"
#include "net/records/shop.h"
#include "net/records/system.h"
#include "net/request/request.h"

namespace TAVRO::Network::Api {

struct ShopGetList : Request<ShopGetList> {
  struct PostData : PostBase {
    std::string receipt;
    FIELDS(PostData, receipt)
  };
  struct ResponseData : ApiResponseBase {
    Shared<Response::Item> item;
    Shared<Response::Shop> shop;
    Shared<Response::MetaFile> meta_file;
    Shared<Response::User> user;
    RECORDS(item, shop, meta_file, user)

    Shared<Response::Shop::List> GetShop(int shopId) const;
    Array<Shared<Response::Shop::List>> GetShopByShopType(ShopType shopType) const;
    /// The first lineup with this id; with `bCheckDisplay`, the first that is on show and open.
    Shared<Response::Shop::List::Lineup> GetLineup(int lineupId, bool bCheckDisplay) const;
    /// Whether the last VIP shop has a lineup on show.
    bool IsVip() const;
  };
  OPERATION("shop/getList")
};

/// Marks lineups as seen.
struct ShopSelect : Request<ShopSelect> {
  struct Lineup {
    int lineup_id = 0;
    FIELDS(Lineup, lineup_id)
  };
  struct PostData : PostBase {
    std::vector<Lineup> lineup;
    FIELDS(PostData, lineup)
  };
  struct ResponseData : ApiResponseBase {
    Shared<Response::Shop> shop;
    RECORDS(shop)
  };
  OPERATION("shop/select")
};

/// Answered with OverPay when `yen` would pass the player's spending limit.
struct ShopCheck : Request<ShopCheck> {
  struct PostData : PostBase {
    int yen = 0;
    FIELDS(PostData, yen)
  };
  OPERATION("shop/check")
};

/// What every report of a store purchase begins with.
struct StorePurchasePost : Base::PostBase {
  int lineup_id = 0;
  int is_jp = 0;  // 1 when the store charges in yen.
  std::string product_id;
  std::string receipt;
  std::string signature;
  FIELDS(StorePurchasePost, lineup_id, is_jp, product_id, receipt, signature)
};

/// Confirms a store purchase of a consumable.
struct ShopBuy : Request<ShopBuy> {
  struct PostData : StorePurchasePost {
    std::string signature_items;
    std::string purchase_items;
    std::string transaction_id;
    int is_resend = 0;  // 1 when a pending purchase is reported again.
    std::string udp_store_name;
    FIELDS(PostData, signature_items, purchase_items, transaction_id, is_resend, udp_store_name)
  };
  struct ResponseData : ApiResponseBase {
    Shared<Response::Item> item;
    Shared<Response::Fragment> fragment;
    Shared<Response::ShopResult> shop_result;
    Shared<Response::Collection> collection;
    RECORDS(item, fragment, shop_result, collection)
  };
  OPERATION("shop/buy")
};

struct ShopSubscriptionBuy : Request<ShopSubscriptionBuy> {
  struct PostData : StorePurchasePost {
    std::string purchase_token;
    std::string package_name;
    std::string original_json;
    int is_resend = 0;  // 1 when a pending purchase is reported again.
    FIELDS(PostData, purchase_token, package_name, original_json, is_resend)
  };
  struct ResponseData : ApiResponseBase {
    Shared<Response::Item> item;
    Shared<Response::Fragment> fragment;
    Shared<Response::ShopResult> shop_result;
    Shared<Response::User> user;
    RECORDS(item, fragment, shop_result, user)
  };
  OPERATION("shop/subscriptionBuy")
};

struct ShopSetReceipt : Request<ShopSetReceipt> {
  struct PostData : PostBase {
    std::string receipt;
    std::string currency;
    FIELDS(PostData, receipt, currency)
  };
  struct ResponseData : ApiResponseBase {
    Shared<Response::User> user;
    RECORDS(user)
  };
  OPERATION("shop/setReceipt")
};

/// Answered with RestoreInvalid when the receipt restores nothing.
struct ShopSubscriptionRestore : Request<ShopSubscriptionRestore> {
  struct PostData : PostBase {
    std::string receipt;
    FIELDS(PostData, receipt)
  };
  struct ResponseData : ApiResponseBase {
    Shared<Response::SubscriptionResult> subscription_result;
    Shared<Response::User> user;
    RECORDS(subscription_result, user)
  };
  OPERATION("shop/subscriptionRestore")
};

/// Refills AP or coins for paid currency.
struct ShopSupply : Request<ShopSupply> {
  struct PostData : PostBase {
    int type = 0;  // 1 AP, 2 coins.
    int quantity = 0;
    FIELDS(PostData, type, quantity)
  };
  struct ResponseData : ApiResponseBase {
    Shared<Response::Item> item;
    RECORDS(item)
  };
  OPERATION("shop/supply")
};

/// Exchanges items for a lineup.
struct ShopTrade : Request<ShopTrade> {
  struct PostData : PostBase {
    int lineup_id = 0;
    FIELDS(PostData, lineup_id)
  };
  struct ResponseData : ApiResponseBase {
    Shared<Response::Item> item;
    Shared<Response::Fragment> fragment;
    Shared<Response::Collection> collection;
    RECORDS(item, fragment, collection)
  };
  OPERATION("shop/trade")
};

}  // namespace TAVRO::Network::Api
