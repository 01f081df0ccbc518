#include "game/start/LanguageResource.h"

#include <pugixml.hpp>

#include "engine/runtime/Engine.h"
#include "engine/scene/Resources.h"

namespace {

constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_comments | pugi::parse_pi;

void AppendText(const pugi::xml_node& node, std::string& out) {
    for (pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            out += child.value();
        else if (child.type() == pugi::node_element)
            AppendText(child, out);
    }
}

std::string EntryText(const pugi::xml_node& entry) {
    std::string raw;
    AppendText(entry, raw);
    std::string value;
    value.reserve(raw.size());
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '/' && i + 1 < raw.size() && raw[i + 1] == '/') {
            value += '\n';
            ++i;
        } else {
            value += raw[i];
        }
    }
    return value;
}

}  // namespace

struct LanguageResource::Document {
    pugi::xml_document xml;
};

LanguageResource::LanguageResource() : doc_(std::make_unique<Document>()) {}
LanguageResource::~LanguageResource() = default;

std::unique_ptr<LanguageResource> LanguageResource::Parse(std::string_view text) {
    std::unique_ptr<LanguageResource> r(new LanguageResource());
    if (!r->doc_->xml.load_buffer(text.data(), text.size(), kParseOptions, pugi::encoding_utf8))
        return nullptr;
    return r;
}

std::unique_ptr<LanguageResource> LanguageResource::Load(const std::string& language) {
    auto text = engine::Engine::Get().GetResources().LoadText("Languages/" + language);
    return text ? Parse(*text) : nullptr;
}

bool LanguageResource::AddTo(std::unordered_map<std::string, std::string>& table, bool skipExisting) const {
    pugi::xml_node root = doc_->xml.document_element();
    if (!root)
        return true;
    for (pugi::xml_node node : root.children()) {
        if (node.type() != pugi::node_element)
            return false;
        std::string key = node.attribute("key").value();
        if (table.count(key)) {
            if (skipExisting)
                continue;
            return false;
        }
        table.emplace(std::move(key), EntryText(node));
    }
    return true;
}
