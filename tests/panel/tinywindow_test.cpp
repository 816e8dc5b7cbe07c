// A window squeezed to 1×1 while a flight runs: the flight goes on through the
// squeeze point by point, and the window comes back whole.
#include "window_fixture.h"

#include "view/imagecanvas.h"

#include <memory>

namespace {

using panel_test::WindowTest;

TEST_F(WindowTest, AFlightTicksOnInATinyWindowAndEndsAsUnsqueezed) {
    // The same flight without a squeeze, for comparison.
    click(w->left->start);
    w->Foci1->trigger();
    click(w->left->ujraindit);
    runFlight();
    const auto plain = std::make_unique<sim::Slot>(w->tracks().current());
    const sim::FlightEnd plainEnd = w->flightEnd();

    click(w->left->ujraindit);
    for (int i = 0; i < 5; ++i)
        w->tick();
    w->resize(1, 1);
    QCoreApplication::processEvents();
    const int before = w->tracks().current().stepcount;
    for (int i = 0; i < 10; ++i)
        w->tick(); // drawn into whatever picture is left
    EXPECT_EQ(w->tracks().current().stepcount, before + 10);
    EXPECT_TRUE(w->Timer1->isEnabled());

    w->resize(width, height);
    QCoreApplication::processEvents();
    runFlight();
    const sim::Slot& squeezed = w->tracks().current();
    ASSERT_EQ(squeezed.stepcount, plain->stepcount);
    for (int k = 1; k <= plain->stepcount; ++k) {
        EXPECT_EQ(squeezed.trackx[k], plain->trackx[k]) << k;
        EXPECT_EQ(squeezed.tracky[k], plain->tracky[k]) << k;
        EXPECT_EQ(squeezed.trackz[k], plain->trackz[k]) << k;
    }
    EXPECT_EQ(w->flightEnd(), plainEnd);
    EXPECT_EQ(w->bitmap()->image().size(), QSize(width, height)); // the picture follows back
}

} // namespace
