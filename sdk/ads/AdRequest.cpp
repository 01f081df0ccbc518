/*
 * Collects keywords in call order and extras by key, where a later value replaces an earlier one;
 * both adders return the request for chaining.
 */
#include "sdk/ads/AdRequest.h"

namespace ads {

AdRequest& AdRequest::AddKeyword(std::string keyword) {
    keywords_.push_back(std::move(keyword));
    return *this;
}

AdRequest& AdRequest::AddExtra(std::string key, std::string value) {
    extras_[std::move(key)] = std::move(value);
    return *this;
}

std::string AdRequest::Extra(const std::string& key) const {
    auto it = extras_.find(key);
    return it == extras_.end() ? std::string() : it->second;
}

}  // namespace ads
