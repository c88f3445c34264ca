#include "platform/ini_text.h"
#include "platform/trimmed.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Keys = std::vector<std::pair<std::string, std::string>>;

// The installer lists a shipped settings file's keys, then reads each through the profile
// functions: every key listed must be one those functions find, each once, in file order.
TEST(IniTextTest, SectionKeysListEachKeyOfANamedSectionOnce) {
    const struct {
        const char* name;
        std::string text;
        Keys keys;
    } cases[] = {
        {"order of the file",
         "[B]\r\nz=1\r\na=2\r\n[A]\r\nm=3\r\n",
         {{"B", "z"}, {"B", "a"}, {"A", "m"}}},
        {"LF only and no end", "[S]\na=1\nb=2", {{"S", "a"}, {"S", "b"}}},
        {"repeats in any case once", "[S]\r\nKey=1\r\nkey=2\r\n[s]\r\nKEY=3\r\n", {{"S", "Key"}}},
        {"blanks and tabs trimmed", " [ S ] \r\n\t a \t= 1\r\n", {{"S", "a"}}},
        {"keys before any section", "a=1\r\n[S]\r\nb=2\r\n", {{"S", "b"}}},
        {"a section without a name", "[]\r\na=1\r\n[S]\r\nb=2\r\n", {{"S", "b"}}},
        {"comments, empty keys and lines without =",
         "[S]\r\n;c=1\r\n  ; d=2\r\n=3\r\nflag\r\n\r\ne=\r\n",
         {{"S", "e"}}},
        {"a value holding = and ]", "[S]\r\nurl=http://a/?b=c]\r\n", {{"S", "url"}}},
        {"empty text", "", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::ini::sectionKeys(c.text), c.keys) << c.name;
}

// An HTTP header's value and an INI line's parts lose blanks and tabs; the profile functions
// also take line ends, vertical tabs, form feeds and the end-of-file mark as blanks.
TEST(IniTextTest, TrimsTakeTheirBlanksFromBothEndsOnly) {
    const struct {
        const char* text;
        const char* blanksAndTabs; // platform::trimmed
        const char* iniBlanks;     // platform::ini::trim
    } cases[] = {
        {"", "", ""},
        {" \t ", "", ""},
        {"a", "a", "a"},
        {" \ta b\t ", "a b", "a b"},
        {"\va\f", "\va\f", "a"},
        {"\x1a"
         "a\r\n",
         "\x1a"
         "a\r\n",
         "a"},
        {"\r a \r", "\r a \r", "a"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::trimmed(c.text), c.blanksAndTabs) << c.text;
        EXPECT_EQ(platform::ini::trim(c.text), c.iniBlanks) << c.text;
    }
}

} // namespace
