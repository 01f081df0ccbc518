/*
 * Checks which addresses OpenURL accepts and that each call, accepted or refused, leaves exactly
 * one log line naming the address.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "support/TestEngine.h"

TEST(OpenURL, OpensOnlyWebAddressesAndSaysWhyOthersAreRefused) {
    testing_support::TestEngine e;
    engine::Device& device = e->GetDevice();
    struct Case {
        const char* url;
        bool opens;
    } cases[] = {
        {"https://velbrin.example/privacy", true},
        {"http://velbrin.example/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"velbrin.example; rm -rf ~", false},
        {"", false},
        {" https://velbrin.example/", false},
    };
    for (const Case& c : cases) {
        // Without clearing, lines from engine start or the previous case would break the count of
        // one.
        engine::Log::Clear();
        EXPECT_EQ(device.OpenURL(c.url), c.opens) << c.url;
        // Stops here on an empty log, since the next check reads the first line.
        ASSERT_EQ(engine::Log::Lines().size(), 1u) << c.url;
        EXPECT_EQ(engine::Log::Lines()[0],
                  c.opens ? "open URL " + std::string(c.url)
                          : "Open URL refused, only http and https addresses open: " + std::string(c.url));
    }
}
