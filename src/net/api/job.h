/*
 * Declares the requests for part-time jobs in the order they are used: read the list, send
 * characters to a job, then collect its rewards. Each reply returns the job record, so the list
 * can follow every step.
 */
#pragma once

#include "net/records/card.h"
#include "net/records/character.h"
#include "net/records/item.h"
#include "net/records/job.h"
#include "net/request/request.h"

namespace TAVRO::Network::Api {

struct InfoGetJobList : ListRequest<InfoGetJobList> {
  struct PostData : PostBase {
    std::string receipt;
    FIELDS(PostData, receipt)
  };
  struct ResponseData : ApiResponseBase {
    Shared<Response::Job> job;
    RECORDS(job)
  };
  OPERATION("info/getJobList")
};

/// Sends characters to a part-time job.
struct InfoSetJob : Request<InfoSetJob> {
  // A bare id row for the body; it shares only its name with Response::Character.
  struct Character {
    int character_id = 0;
    FIELDS(Character, character_id)
  };
  struct PostData : PostBase {
    std::vector<Character> character;
    int job_id = 0;
    FIELDS(PostData, character, job_id)
  };
  struct ResponseData : ApiResponseBase {
    Shared<Response::Job> job;
    RECORDS(job)
  };
  OPERATION("info/setJob")
};

// Collects the rewards of one job. job_result is the outcome, while the item, card, fragment and
// character records carry the data around it.
struct InfoReceiveJob : Request<InfoReceiveJob> {
  struct PostData : PostBase {
    int job_id = 0;
    std::string receipt;
    FIELDS(PostData, job_id, receipt)
  };
  struct ResponseData : ApiResponseBase {
    Shared<Response::Item> item;
    Shared<Response::Fragment> fragment;
    Shared<Response::CharaCard> chara_card;
    Shared<Response::MemoryCard> memory_card;
    Shared<Response::Job> job;
    Shared<Response::JobResult> job_result;
    Shared<Response::Character> character;
    RECORDS(item, fragment, chara_card, memory_card, job, job_result, character)
  };
  OPERATION("info/receiveJob")
};

}  // namespace TAVRO::Network::Api
