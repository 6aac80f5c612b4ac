#include "platform/geometry.hpp"

#include <gtest/gtest.h>

#include "platform/view.hpp"

using namespace platform;

namespace {

void expectRect(const Rect& r, double x, double y, double w, double h) {
    EXPECT_NEAR(r.origin.x, x, 1e-9);
    EXPECT_NEAR(r.origin.y, y, 1e-9);
    EXPECT_NEAR(r.size.width, w, 1e-9);
    EXPECT_NEAR(r.size.height, h, 1e-9);
}

TEST(AffineTransform, ScaleThenTranslateActsInScaledCoordinates) {
    // translate(scale(identity, 0.5, 0.5), 0, 50): half size and 25 points lower.
    const AffineTransform t = translate(scale(AffineTransform::identity(), 0.5, 0.5), 0, 50);
    EXPECT_DOUBLE_EQ(t.a, 0.5);
    EXPECT_DOUBLE_EQ(t.d, 0.5);
    EXPECT_DOUBLE_EQ(t.ty, 25);
    // concat is t1 then t2: a scale then a translation leaves the translation unscaled.
    const AffineTransform c =
        concat(AffineTransform::makeScale(0.8, 0.8), AffineTransform::makeTranslation(0, 100));
    EXPECT_DOUBLE_EQ(c.apply({10, 10}).y, 108);
    const AffineTransform r =
        concat(AffineTransform::makeTranslation(0, 100), AffineTransform::makeScale(0.8, 0.8));
    EXPECT_DOUBLE_EQ(r.apply({10, 10}).y, 88);
}

TEST(AffineTransform, InverseUndoesTheTransform) {
    const AffineTransform t{0.5, 0.2, -0.3, 2, 10, -7};
    const Point p = invert(t).apply(t.apply({3, 4}));
    EXPECT_NEAR(p.x, 3, 1e-12);
    EXPECT_NEAR(p.y, 4, 1e-12);
}

TEST(ViewGeometry, FrameIsDerivedFromCentreBoundsAndTransform) {
    View v(Rect{0, 0, 508, 700});
    v.setCenter({195, 422});
    expectRect(v.frame(), 195 - 254, 422 - 350, 508, 700);
    v.setTransform(AffineTransform::makeScale(0.7, 0.7));
    expectRect(v.frame(), 195 - 177.8, 422 - 245, 355.6, 490);
    EXPECT_EQ(v.center(), (Point{195, 422}));  // a transform never moves the centre
    v.setTransform(AffineTransform::makeTranslation(0, 40));
    expectRect(v.frame(), -59, 112, 508, 700);
}

TEST(ViewGeometry, SettingTheFrameUnderATransformSetsCentreAndSizeAsIfIdentity) {
    View v(Rect{0, 0, 100, 50});
    v.setTransform(AffineTransform::makeScale(2, 2));
    v.setFrame({10, 20, 40, 30});
    EXPECT_EQ(v.center(), (Point{30, 35}));
    EXPECT_EQ(v.bounds().size, (Size{40, 30}));
    expectRect(v.frame(), -10, 5, 80, 60);
}

TEST(ViewGeometry, PointsConvertThroughTransformsAndScrollOffsets) {
    auto root = std::make_shared<View>(Rect{0, 0, 400, 800});
    auto child = std::make_shared<View>(Rect{100, 100, 100, 100});
    root->addSubview(child);
    child->setTransform(AffineTransform::makeScale(2, 2));
    // The child's centre (50, 50) stays at (150, 150); its local (0, 0) is now at (50, 50).
    const Point p = child->convertToWindow({0, 0});
    EXPECT_DOUBLE_EQ(p.x, 50);
    EXPECT_DOUBLE_EQ(p.y, 50);
    const Point back = child->convertFromWindow({50, 50});
    EXPECT_NEAR(back.x, 0, 1e-12);
    EXPECT_NEAR(back.y, 0, 1e-12);
}

}  // namespace

namespace {

// A rectangle holds its top and left edges and not its bottom and right ones, so that two
// rectangles side by side never both hold a point.
TEST(GeometryTest, ARectangleHoldsItsNearEdgesOnly) {
    const Rect r{10, 20, 30, 40};
    struct Case {
        Point p;
        bool inside;
    };
    for (const Case c :
         {Case{{10, 20}, true}, Case{{39.999, 59.999}, true}, Case{{40, 30}, false}, Case{{20, 60}, false},
          Case{{9.999, 30}, false}, Case{{20, 19.999}, false}, Case{{25, 40}, true}}) {
        EXPECT_EQ(r.contains(c.p), c.inside) << c.p.x << "," << c.p.y;
    }
    const Rect right{40, 20, 30, 40};
    EXPECT_FALSE(r.contains({40, 30}) && right.contains({40, 30}));
}

}  // namespace
