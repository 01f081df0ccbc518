/*
 * With no service activated, the active platform is still a usable object: both requests call back
 * with false before they return, so no frame has to run first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/social/Social.h"

TEST(Social, WithoutAnActivatedServiceEveryOperationFailsAtOnce) {
    engine::Social social;
    std::vector<bool> results;
    engine::SocialPlatform& platform = social.Active();
    platform.AuthenticateLocalUser([&](bool ok) { results.push_back(ok); });
    platform.ReportProgress("Abc", 100, [&](bool ok) { results.push_back(ok); });
    platform.ShowAchievementsUI();
    EXPECT_EQ(results, (std::vector<bool>{false, false}));
    EXPECT_FALSE(platform.LocalUserAuthenticated());
}
