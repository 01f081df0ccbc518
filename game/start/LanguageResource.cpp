/*
 * Turns the text of a language resource into table entries by way of a pugixml document. Load
 * fetches the text and hands it to Parse, which replaces bytes that are not UTF-8, loads the XML
 * and then rejects what the two well-formedness checks find. AddTo later walks the root's children
 * and puts each key with its joined text into the caller's table. The document belongs to the
 * object and AddTo only reads it, so one resource can fill several tables.
 */
#include "game/start/LanguageResource.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

#include "engine/scene/Resources.h"

namespace {

// Comments and processing instructions are kept as nodes so that AddTo sees one placed between
// entries and stops there. Whitespace-only text is still dropped by the defaults, so indentation
// between entries does not count as a child.
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_comments | pugi::parse_pi;

// The text and CDATA inside node at any depth, in document order; iterative, as entries may nest deeply.
void AppendText(const pugi::xml_node& node, std::string& out) {
    // Children are pushed last to first, so the first one is popped first: an entry holding a, an
    // element with b, then c yields "abc".
    std::vector<pugi::xml_node> pending;
    for (pugi::xml_node child = node.last_child(); child; child = child.previous_sibling())
        pending.push_back(child);
    while (!pending.empty()) {
        pugi::xml_node n = pending.back();
        pending.pop_back();
        if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata)
            out += n.value();
        else if (n.type() == pugi::node_element)
            for (pugi::xml_node child = n.last_child(); child; child = child.previous_sibling())
                pending.push_back(child);
    }
}

// Length of the well-formed UTF-8 sequence at text[i], or 0.
size_t Utf8Length(std::string_view text, size_t i) {
    // Past the end this gives 0, which is no continuation byte, so a sequence cut off by the end
    // of the text is refused without reading beyond it.
    auto byte = [&](size_t k) { return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0u; };
    auto cont = [&](size_t k, unsigned lo = 0x80, unsigned hi = 0xBF) {
        return byte(k) >= lo && byte(k) <= hi;
    };
    unsigned b = byte(0);
    if (b < 0x80)
        return 1;
    if (b >= 0xC2 && b <= 0xDF)
        return cont(1) ? 2 : 0;
    if (b >= 0xE0 && b <= 0xEF) {
        // The second byte has a narrower range after some lead bytes: after E0 it starts at A0 to
        // exclude overlong forms, and after ED it ends at 9F to exclude surrogates. The four-byte
        // case does the same with F0 and F4, the latter keeping the value within U+10FFFF.
        unsigned lo = b == 0xE0 ? 0xA0 : 0x80, hi = b == 0xED ? 0x9F : 0xBF;
        return cont(1, lo, hi) && cont(2) ? 3 : 0;
    }
    if (b >= 0xF0 && b <= 0xF4) {
        unsigned lo = b == 0xF0 ? 0x90 : 0x80, hi = b == 0xF4 ? 0x8F : 0xBF;
        return cont(1, lo, hi) && cont(2) && cont(3) ? 4 : 0;
    }
    return 0;
}

// Each byte that starts no well-formed sequence becomes U+FFFD; line: where the first one was, else 0.
std::string ReplaceInvalidUtf8(std::string_view text, int& line) {
    std::string out;
    out.reserve(text.size());
    line = 0;
    int current = 1;
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '\n')
            ++current;
        size_t n = Utf8Length(text, i);
        if (n == 0) {
            out += "\xEF\xBF\xBD";
            line = line ? line : current;
            // Only one byte is skipped, so the next one is tried as a new start: E2 82 41 becomes
            // two U+FFFD followed by "A".
            ++i;
        } else {
            out.append(text.substr(i, n));
            i += n;
        }
    }
    return out;
}

// Bytes from 0x80 up count as name characters, which keeps multi-byte names whole. The cast is
// needed because isalnum is undefined for negative values.
bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' || c == ':' ||
           static_cast<unsigned char>(c) >= 0x80;
}

// What pugixml lets through in the text itself: text outside the root element, and an entity reference that
// is neither one XML knows without a definition, nor a character reference, nor one the document type
// declares (those stay unexpanded).
bool TextIsWellFormed(std::string_view text) {
    int depth = 0;
    std::vector<std::string> declared = {"lt", "gt", "amp", "apos", "quot"};
    size_t i = 0;
    auto skipPast = [&](std::string_view end) {
        size_t at = text.find(end, i);
        i = at == std::string_view::npos ? text.size() : at + end.size();
    };
    while (i < text.size()) {
        // These constructs are tested before the general '<' branch because their contents may
        // hold '<', '>' or '&' that must not be read as markup.
        if (text.substr(i, 4) == "<!--") {
            skipPast("-->");
        } else if (text.substr(i, 9) == "<![CDATA[") {
            skipPast("]]>");
        } else if (text.substr(i, 2) == "<?") {
            skipPast("?>");
        } else if (text.substr(i, 9) == "<!DOCTYPE") {
            size_t start = i;
            // A '[' before the first '>' means the document type has an internal subset. Its
            // declarations contain '>' themselves, so the end is then sought as "]>".
            size_t open = text.find('[', i), close = text.find('>', i);
            skipPast(open != std::string_view::npos && open < close ? "]>" : ">");
            std::string_view doctype = text.substr(start, i - start);
            for (size_t e = doctype.find("<!ENTITY"); e != std::string_view::npos;
                 e = doctype.find("<!ENTITY", e + 1)) {
                // The 8 steps over "<!ENTITY"; skipping '%' along with the white space finds the
                // name of a parameter entity too.
                size_t n = doctype.find_first_not_of(" \t\r\n%", e + 8);
                size_t end = n;
                while (end < doctype.size() && IsNameChar(doctype[end]))
                    ++end;
                if (n != std::string_view::npos)
                    declared.emplace_back(doctype.substr(n, end - n));
            }
        } else if (text[i] == '<') {
            size_t end = i + 1;
            // A '>' inside a quoted attribute value does not end the tag, as in key="a>b". The
            // other kind of quote inside the value is ignored until the opening one returns.
            for (char quote = 0; end < text.size() && (quote || text[end] != '>'); ++end)
                if (text[end] == '"' || text[end] == '\'')
                    quote = quote == text[end] ? '\0' : (quote ? quote : text[end]);
            // A closing tag lowers the depth and an opening tag raises it, while a self-closing
            // one leaves it as it was. Depth 0 thus means outside the root, where only white space
            // may stand.
            if (text[i + 1] == '/')
                --depth;
            else if (end < text.size() && text[end - 1] != '/')
                ++depth;
            i = end + 1;
        } else if (depth == 0 && !std::isspace(static_cast<unsigned char>(text[i]))) {
            return false;
        } else if (text[i] == '&') {
            size_t semi = text.find(';', i);
            if (semi == std::string_view::npos)
                return false;
            std::string_view name = text.substr(i + 1, semi - i - 1);
            // "&#65;" passes by its '#', and "&amp;" by the built-in list; "&nbsp;" passes only if
            // the document type declared it earlier in the text.
            bool numeric = name.size() > 1 && name[0] == '#';
            if (!numeric && std::find(declared.begin(), declared.end(), name) == declared.end())
                return false;
            i = semi + 1;
        } else {
            ++i;
        }
    }
    return true;
}

// What pugixml lets through but XML does not: a second root, text beside the root, a repeated attribute.
bool IsWellFormed(const pugi::xml_document& doc) {
    int roots = 0;
    for (pugi::xml_node n : doc.children()) {
        if (n.type() == pugi::node_element)
            ++roots;
        else if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata)
            return false;
    }
    if (roots != 1)
        return false;
    std::vector<pugi::xml_node> pending = {doc.document_element()};
    while (!pending.empty()) {
        pugi::xml_node n = pending.back();
        pending.pop_back();
        for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute())
            for (pugi::xml_attribute b = a.next_attribute(); b; b = b.next_attribute())
                if (std::strcmp(a.name(), b.name()) == 0)
                    return false;
        for (pugi::xml_node child = n.first_child(); child; child = child.next_sibling())
            if (child.type() == pugi::node_element)
                pending.push_back(child);
    }
    return true;
}

std::string EntryText(const pugi::xml_node& entry) {
    std::string raw;
    AppendText(entry, raw);
    std::string value;
    value.reserve(raw.size());
    for (size_t i = 0; i < raw.size(); ++i) {
        // Pairs are taken from the left, so "a///b" becomes "a", a line feed, then "/b". The text
        // is joined beforehand, so a pair split between nested elements counts as well.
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
// Defined here, where Document is complete, because the unique_ptr has to be able to destroy it.
LanguageResource::~LanguageResource() = default;

std::unique_ptr<LanguageResource> LanguageResource::Parse(std::string_view text) {
    std::unique_ptr<LanguageResource> r(new LanguageResource());
    std::string clean = ReplaceInvalidUtf8(text, r->invalidUtf8Line_);
    // The encoding is forced to UTF-8, which holds because the bytes were repaired just before.
    // load_buffer works on its own copy, so the document does not depend on the local string.
    if (!r->doc_->xml.load_buffer(clean.data(), clean.size(), kParseOptions, pugi::encoding_utf8) ||
        !IsWellFormed(r->doc_->xml) || !TextIsWellFormed(clean))
        return nullptr;
    return r;
}

std::unique_ptr<LanguageResource> LanguageResource::Load(engine::Resources& resources,
                                                         const std::string& language) {
    auto text = resources.LoadText("Languages/" + language);
    return text ? Parse(*text) : nullptr;
}

bool LanguageResource::AddTo(std::unordered_map<std::string, std::string>& table, bool skipExisting) const {
    pugi::xml_node root = doc_->xml.document_element();
    if (!root)
        return true;
    for (pugi::xml_node node : root.children()) {
        if (node.type() != pugi::node_element)
            return false;
        // An element without the attribute gets the empty key, so a second such element counts as
        // a duplicate.
        std::string key = node.attribute("key").value();
        // Entries added earlier in this same call count too: with skipExisting the first of two
        // equal keys wins, without it the second one ends the call.
        if (table.count(key)) {
            if (skipExisting)
                continue;
            return false;
        }
        table.emplace(std::move(key), EntryText(node));
    }
    return true;
}
