/*
 * Checks that resources load by name without their extension, and that names leading out of their
 * folder give nothing.
 */
#include <gtest/gtest.h>

#include "engine/scene/Assets.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "support/TestEngine.h"

using testing_support::TestEngine;

TEST(Resources, NamesThatLeaveTheFolderAreRefused) {
    TestEngine e(TestEngine::Files{{"Resources/Languages/thai.xml", "<l/>"},
                                   {"secret.txt", "not a resource"},
                                   {"Resources/Dialog.json", R"({"template": {"name": "Dialog"}})"}});
    engine::Resources& r = e->GetResources();
    EXPECT_EQ(r.LoadText("Languages/thai"), "<l/>");
    EXPECT_FALSE(r.LoadText("Languages/french"));
    // Apart from its extension, the first two names point at secret.txt, which does exist beside
    // the Resources folder.
    for (const char* bad : {"../secret", "Languages/../../secret", "/etc/passwd", ""})
        EXPECT_FALSE(r.LoadText(bad)) << bad;
    auto t = r.LoadTemplate("Dialog");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->object["name"], "Dialog");
    std::string error;
    // Asset paths start at the content folder, and a refusal gives its reason through error.
    EXPECT_FALSE(e->GetAssets().Load("../outside.json", error));
    EXPECT_NE(error.find("leaves the content folder"), std::string::npos);
}
