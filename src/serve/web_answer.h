// What the server answers a request with, before it goes on the wire: the status, the body and its
// type, and any headers of its own. The request handlers make these without knowing HTTP's library.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace dudedur::serve {

inline constexpr const char* kTextType = "text/plain; charset=utf-8";
inline constexpr const char* kJsonType = "application/json; charset=utf-8";
inline constexpr const char* kPdfType = "application/pdf";
inline constexpr const char* kPngType = "image/png";

// HTTP's statuses the server gives.
inline constexpr int kOk = 200;
inline constexpr int kBadRequest = 400;
inline constexpr int kNotFound = 404;
inline constexpr int kWrongMethod = 405;
inline constexpr int kTooLarge = 413;
inline constexpr int kServerFault = 500;

struct WebAnswer {
    int status = kOk;
    std::string contentType;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers = {};
};

// A refusal: `status` with the Polish reason as plain text.
inline WebAnswer Refused(int status, std::string reason) {
    return {.status = status, .contentType = kTextType, .body = std::move(reason) + '\n'};
}

inline WebAnswer JsonAnswer(std::string json) {
    return {.status = kOk, .contentType = kJsonType, .body = std::move(json)};
}

}  // namespace dudedur::serve
