// A presenter that keeps state by view address hears of every view that goes.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/image_view.hpp"
#include "platform/sim/sim_backend.hpp"
#include "platform/ui_context.hpp"

namespace platform {
namespace {

TEST(ViewDestroySink, EveryDestroyedViewIsReportedOnceWithItsAddress) {
    sim::SimBackend backend;
    struct Destroyed final : Presenter {
        void viewDestroyed(const View& v) override { gone.push_back(&v); }
        std::vector<const View*> gone;
    } presenter;
    std::vector<const View*>& gone = presenter.gone;
    UiContext::current().setPresenter(&presenter);

    auto parent = std::make_shared<View>(Rect{0, 0, 10, 10});
    auto child = std::make_shared<ImageView>();
    parent->addSubview(child);
    const View* parentAddress = parent.get();
    const View* childAddress = child.get();

    child.reset();  // still held by its superview
    EXPECT_TRUE(gone.empty());
    parent.reset();
    ASSERT_EQ(gone.size(), 2u);
    EXPECT_EQ(gone[0], parentAddress);
    EXPECT_EQ(gone[1], childAddress);
    UiContext::current().setPresenter(nullptr);
}

}  // namespace
}  // namespace platform
