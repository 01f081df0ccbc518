/*
 * Checks which language tables the parser accepts and what text it hands out for a key. Table
 * parses a document, expects success and copies the entries into a map; tests that look at the
 * parse result itself call Parse directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <unordered_map>

#include "game/start/LanguageResource.h"

namespace {

std::unordered_map<std::string, std::string> Table(const std::string& xml) {
    std::unordered_map<std::string, std::string> table;
    auto r = LanguageResource::Parse(xml);
    EXPECT_TRUE(r) << xml;
    // A refused document leaves the table empty, so the caller's comparison fails instead of
    // reading through an empty result.
    if (r)
        r->AddTo(table, false);
    return table;
}

TEST(LanguageResource, WhatXmlCallsNotWellFormedIsRefused) {
    const char* refused[] = {
        "<a><e key='k'>x</e></a><b/>",        // a second root element
        "<a><e key='k'>&nothing;</e></a>",    // an undefined entity
        "<a><e key='k'>x</e></a>text after",  // text after the root
        "<a><e key='k' key='j'>x</e></a>",    // a repeated attribute
        "<a><e key='k'>&amp</e></a>",         // a reference without its end
        "",                                   // no root at all
    };
    for (const char* xml : refused)
        EXPECT_FALSE(LanguageResource::Parse(xml)) << xml;
}

TEST(LanguageResource, WellFormedDocumentsStillRead) {
    auto table = Table(
        "<?xml version='1.0'?><!-- a --><!DOCTYPE a [<!ENTITY who 'you'>]><a><e "
        "key='k'>&lt;&#65;&who;</e></a>");
    // The DOCTYPE declares who, so the reference is accepted, yet it stays as written instead of
    // turning into "you".
    EXPECT_EQ(table["k"], "<A&who;");
}

TEST(LanguageResource, InvalidUtf8IsReplacedAndItsLineKept) {
    auto r = LanguageResource::Parse("<a>\n<e key='k'>ok</e>\n<e key='bad'>x\xff\xc3y</e></a>");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->InvalidUtf8Line(), 3);
    std::unordered_map<std::string, std::string> table;
    r->AddTo(table, false);
    // Each bad byte becomes its own U+FFFD: \xc3 opens a two-byte sequence that y cannot continue.
    EXPECT_EQ(table["bad"], "x\xEF\xBF\xBD\xEF\xBF\xBDy");
    EXPECT_EQ(LanguageResource::Parse("<a><e key='k'>ภาษาไทย</e></a>")->InvalidUtf8Line(), 0);
}

TEST(LanguageResource, DeepNestingInsideAnEntryIsReadWithoutRecursion) {
    std::string xml = "<a><e key='k'>";
    for (int i = 0; i < 100000; ++i)
        xml += "<b>";
    xml += "deep";
    for (int i = 0; i < 100000; ++i)
        xml += "</b>";
    xml += "</e></a>";
    EXPECT_EQ(Table(xml)["k"], "deep");
}

}  // namespace
