#pragma once
// The stand-in web service's answers, apart from HTTP: one request target (as
// sent, percent-encoded) and, for posts, its form body, in; one answer out.
#include <string>

#include "service/service_store.h"

namespace qb::service {

struct Answer {
    int code = 200;
    std::string body;
    std::string type = "application/json";
};

struct Request {
    std::string method = "GET";
    std::string target;  // path and query as they came
    std::string body;    // a form post's fields
    std::string host;    // the Host header, for addresses that point back here
};

Answer answer(ServiceStore& store, const Request& request, int hashWindow);

// The house advert's picture, a PNG made here.
const std::string& advertPicture();

}  // namespace qb::service
