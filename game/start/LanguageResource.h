#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {
class Resources;
}

/// One parsed language resource: an XML document whose root's children are the entries, each an element with
/// a "key" attribute and the text inside it ("//" standing for a line feed).
class LanguageResource {
  public:
    ~LanguageResource();
    /// Null when the text is not well-formed XML. Bytes that are not UTF-8 are read as U+FFFD.
    static std::unique_ptr<LanguageResource> Parse(std::string_view text);
    /// The line of the first byte that was not UTF-8; 0 when there was none.
    int InvalidUtf8Line() const { return invalidUtf8Line_; }
    /// The resource "Languages/<language>" of the content; null when missing or not well-formed.
    static std::unique_ptr<LanguageResource> Load(engine::Resources& resources, const std::string& language);

    /// Adds the entries to table in document order. A non-element child stops it, and so does a key already
    /// in the table unless skipExisting; the entries added before the stop stay. False when stopped.
    bool AddTo(std::unordered_map<std::string, std::string>& table, bool skipExisting) const;

  private:
    LanguageResource();
    struct Document;
    std::unique_ptr<Document> doc_;
    int invalidUtf8Line_ = 0;
};
