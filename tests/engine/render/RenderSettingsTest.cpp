/*
 * Checks that choosing a quality level copies its preset into the live settings, that a level out
 * of range is clamped, and that presets and live values can both be edited. The order matters: a
 * preset edit shows once its level is set, and a direct edit stands after that.
 */
#include <gtest/gtest.h>

#include "engine/render/RenderSettings.h"

using namespace engine;

TEST(RenderSettings, QualityLevelsApplyTheirPresets) {
    struct Row {
        int level;
        const char* name;
        float shadowDistance;
        int antiAliasing;
        ShadowQuality shadows;
    };
    const Row rows[] = {
        {0, "Very Low", 10, 0, ShadowQuality::Disable}, {1, "Low", 10, 0, ShadowQuality::Disable},
        {2, "Medium", 10, 0, ShadowQuality::HardOnly},  {3, "High", 30, 0, ShadowQuality::All},
        {4, "Very High", 30, 2, ShadowQuality::All},    {5, "Ultra", 30, 4, ShadowQuality::All},
    };
    RenderSettings settings;
    for (const Row& r : rows) {
        // Neither 99 nor 8 occurs in the table, so a level that failed to write one of these
        // fields would be noticed.
        settings.shadowDistance = 99;
        settings.antiAliasing = 8;
        settings.SetQualityLevel(r.level);
        EXPECT_EQ(settings.QualityLevel(), r.level);
        EXPECT_EQ(settings.QualityName(), r.name);
        EXPECT_EQ(settings.shadowDistance, r.shadowDistance) << r.name;
        EXPECT_EQ(settings.antiAliasing, r.antiAliasing) << r.name;
        EXPECT_EQ(settings.shadows, r.shadows) << r.name;
    }
}

TEST(RenderSettings, LevelsOutsideTheRangeAreClampedAndPresetsCanChange) {
    RenderSettings settings;
    settings.SetQualityLevel(-3);
    // With six levels, 0 to 5, -3 ends at the lowest and 9 at the highest.
    EXPECT_EQ(settings.QualityLevel(), 0);
    settings.SetQualityLevel(9);
    EXPECT_EQ(settings.QualityLevel(), 5);

    settings.presets[1].shadowDistance = 25;
    settings.SetQualityLevel(1);
    EXPECT_EQ(settings.shadowDistance, 25);
    settings.shadowDistance = 12;
    EXPECT_EQ(settings.shadowDistance, 12) << "values set after the level hold";
}
