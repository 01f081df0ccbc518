#pragma once

#include <map>
#include <string>
#include <vector>

namespace ads {

/// What a load asks the network for: targeting keywords and extra parameters.
class AdRequest {
  public:
    AdRequest& AddKeyword(std::string keyword);
    AdRequest& AddExtra(std::string key, std::string value);

    const std::vector<std::string>& Keywords() const { return keywords_; }
    /// The extra's value, empty when the request has none under key.
    std::string Extra(const std::string& key) const;

  private:
    std::vector<std::string> keywords_;
    std::map<std::string, std::string> extras_;
};

}  // namespace ads
