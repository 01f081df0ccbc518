/*
 * One image of 200 x 100 at the centre of the screen, at (260, 590), gets sprites of different
 * shapes and is asked where it draws and which part of the picture it shows. The first test covers
 * fitting and partial fill, which change the drawn rectangle; the second covers cropping, which
 * leaves the rectangle alone and narrows the picture part instead.
 */
#include <gtest/gtest.h>

#include "UiScene.h"
#include "engine/ui/Image.h"

using namespace engine;
using ui_test::CanvasObject;
using ui_test::Element;
using ui_test::UiScene;

TEST(Image, FitsThePictureAndCutsTheFill) {
    // A 400 x 100 picture that keeps its aspect is scaled by min(200/400, 100/100) = 0.5 to 200 x
    // 50 and centred, so y is 640 - 25 = 615. A fill of 0.25 cuts the width to 50 and the picture
    // part to 0.25 alike, so nothing is squeezed. A fill of 1.5 counts as 1, and the Simple type
    // ignores the fill.
    struct Case {
        Vec2 picture;
        bool preserveAspect;
        Image::Type type;
        float fill;
        Rect drawn;
        float uvWidth;
    } cases[] = {
        {{100, 100}, false, Image::Type::Simple, 0.3f, {260, 590, 200, 100}, 1},
        {{100, 100}, true, Image::Type::Simple, 1, {310, 590, 100, 100}, 1},
        {{400, 100}, true, Image::Type::Simple, 1, {260, 615, 200, 50}, 1},
        {{100, 100}, false, Image::Type::Filled, 0.25f, {260, 590, 50, 100}, 0.25f},
        {{100, 100}, false, Image::Type::Filled, 1.5f, {260, 590, 200, 100}, 1},
    };
    UiScene ui(CanvasObject("Canvas", Element("Bar", R"("sizeDelta": [200, 100])", R"({"type": "Image"})")));
    auto& image = ui.Get<Image>("Canvas/Bar");
    image.sprite = std::make_shared<Sprite>();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.picture.x << " aspect " << c.preserveAspect << " fill " << c.fill);
        image.sprite->width = static_cast<int>(c.picture.x);
        image.sprite->height = static_cast<int>(c.picture.y);
        image.preserveAspect = c.preserveAspect;
        image.imageType = c.type;
        image.fillAmount = c.fill;
        EXPECT_EQ(image.DrawRect(), c.drawn);
        EXPECT_FLOAT_EQ(image.UVRect().width, c.uvWidth);
    }
}

TEST(Image, CoverFillsTheRectangleAndCutsThePictureAtItsOwnAspect) {
    // The rectangle is 2:1. A square picture shows half its height, starting a quarter up; a 4:1
    // picture shows half its width, starting a quarter in; a 2:1 picture shows whole.
    struct Case {
        Vec2 picture;
        Rect uv;
    } cases[] = {
        {{100, 100}, {0, 0.25f, 1, 0.5f}},
        {{400, 100}, {0.25f, 0, 0.5f, 1}},
        {{200, 100}, {0, 0, 1, 1}},
    };
    UiScene ui(CanvasObject("Canvas", Element("Back", R"("sizeDelta": [200, 100])", R"({"type": "Image"})")));
    auto& image = ui.Get<Image>("Canvas/Back");
    image.sprite = std::make_shared<Sprite>();
    image.cover = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.picture.x << "x" << c.picture.y);
        image.sprite->width = static_cast<int>(c.picture.x);
        image.sprite->height = static_cast<int>(c.picture.y);
        EXPECT_EQ(image.DrawRect(), (Rect{260, 590, 200, 100}));
        Rect uv = image.UVRect();
        EXPECT_FLOAT_EQ(uv.x, c.uv.x);
        EXPECT_FLOAT_EQ(uv.y, c.uv.y);
        EXPECT_FLOAT_EQ(uv.width, c.uv.width);
        EXPECT_FLOAT_EQ(uv.height, c.uv.height);
    }
}
