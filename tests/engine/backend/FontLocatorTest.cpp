/*
 * Checks that a family name with bold and italic flags leads to the font file of that face, and
 * that a family which is not installed gives an empty path and an error. The first test needs the
 * Waree fonts on the machine.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/backend/sdl/FontLocator.h"

using engine::FontLocator;

TEST(FontLocator, FindsEachFaceOfAnInstalledFamily) {
    std::string error;
    const std::filesystem::path regular = FontLocator::Find("Waree", false, false, error);
    const std::filesystem::path bold = FontLocator::Find("Waree", true, false, error);
    const std::filesystem::path italic = FontLocator::Find("Waree", false, true, error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(regular.filename(), "Waree.ttf");
    EXPECT_EQ(bold.filename(), "Waree-Bold.ttf");
    EXPECT_EQ(italic.filename(), "Waree-Oblique.ttf");
}

TEST(FontLocator, AMissingFamilyIsRefusedNamingTheNearestOne) {
    std::string error;
    EXPECT_EQ(FontLocator::Find("Velbrin Missing Sans", false, false, error), "");
    const std::string start = "font Velbrin Missing Sans is not installed (fontconfig offers ";
    EXPECT_EQ(error.substr(0, start.size()), start) << error;
    // The family offered depends on the machine, so only its presence between the fixed start and
    // the closing bracket is checked.
    EXPECT_GT(error.size(), start.size() + 1) << error;
    EXPECT_EQ(error.back(), ')') << error;
}
