// Bytes from files reach messages escaped: nothing cuts a message short or
// reaches the terminal as a control.

#include <gtest/gtest.h>

#include <string>

#include "MessageText.hpp"

using namespace sagerun;

TEST(MessageText, ControlBytesAndBrokenUtf8AreEscaped) {
    struct Case {
        std::string in, out;
    };
    const Case cases[] = {
        {"Menu.dat", "Menu.dat"},
        {std::string("A\0B", 3), "A\\x00B"},
        {"\x1b[2J\r\n\t\x7f", "\\x1B[2J\\x0D\\x0A\\x09\\x7F"},
        {"Jos\xc3\xa9 \xe2\x82\xac", "Jos\xc3\xa9 \xe2\x82\xac"},  // UTF-8 letters stay
        {"\xc2\x9b" "1m", "\\xC2\\x9B1m"},                        // the 8-bit CSI
        {"\xff\xc3", "\\xFF\\xC3"},                                // not UTF-8
        {"\xed\xa0\x80", "\\xED\\xA0\\x80"},                       // a surrogate
    };
    for (const Case& c : cases) {
        EXPECT_EQ(escapeBytes(c.in), c.out);
        EXPECT_EQ(escapeBytes(escapeBytes(c.in)), c.out);  // escaping twice changes nothing
    }
    EXPECT_EQ(quotedPath(std::string("/g/a\nb")), "\"/g/a\\x0Ab\"");
}
