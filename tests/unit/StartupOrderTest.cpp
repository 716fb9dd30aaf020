// The start-up order under a backing whose timers run: the main routine itself, with the message loop and
// the error box each running the timers that are due, as their message loops do.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fakes/FakeDesktop.h"
#include "fakes/FakeSystem.h"
#include "fakes/InMemoryRegistry.h"
#include "platform/Registry.h"
#include "platform/System.h"
#include "shell/MainRoutine.h"
#include "shell/TForm1.h"
#include "shell/TForm3.h"
#include "ui/headless/HeadlessBacking.h"

namespace selvane {
namespace {

// Every started (realized) timer that is enabled is due: a modal error box's loop fires it as the message
// loop does. The message loop shows the main form, runs what is due once (the 75 ms step), lets the test
// look, and ends.
class RunningTimersBacking : public ui::HeadlessBacking {
  public:
    class Peer : public ui::TimerPeer {
      public:
        Peer(std::vector<ui::Timer*>& started, ui::Timer& timer) : started(started), timer(timer) {
            started.push_back(&timer);
        }
        ~Peer() override { started.erase(std::find(started.begin(), started.end(), &timer)); }
        void Update() override {}

      private:
        std::vector<ui::Timer*>& started;
        ui::Timer& timer;
    };

    std::unique_ptr<ui::TimerPeer> CreateTimerPeer(ui::Timer& timer) override {
        return std::make_unique<Peer>(started, timer);
    }
    void ShowErrorBox(const std::string& message) override {
        HeadlessBacking::ShowErrorBox(message);
        RunDueTimers();
    }
    void RunMessageLoop(ui::Form& mainForm) override {
        mainForm.Show();
        RunDueTimers();
        if (inLoop) inLoop();
    }

    std::function<void()> inLoop;

  private:
    void RunDueTimers() {
        std::vector<ui::Timer*> due;
        for (ui::Timer* timer : started)
            if (timer->Enabled()) due.push_back(timer);
        for (ui::Timer* timer : due) timer->Fire();
    }

    std::vector<ui::Timer*> started;
};

TEST(StartupOrder, TheLayoutStepRunsInTheMessageLoopEvenAfterAFailedWriteAtStart) {
    for (bool writeFails : {false, true}) {
        SCOPED_TRACE(writeFails ? "the first default cannot be written" : "every write succeeds");
        testing::InMemoryRegistry registry;
        testing::FakeSystem system;
        testing::FakeDesktop desktop;
        RunningTimersBacking backing;
        platform::SetRegistry(&registry);
        platform::SetSystem(&system);
        ui::SetBacking(&backing);
        if (writeFails)
            registry.deniedKeys.insert(testing::InMemoryRegistry::Lower("software\\Selvane 1.0\\Selvane"));

        struct Seen {
            bool mainVisible = false, iconVisible = true, laidOut = false, triggerRunning = false;
            ui::Point icon;
        } seen;
        backing.inLoop = [&] {
            seen.mainVisible = Form1->Visible();
            seen.iconVisible = Form3->Visible();
            seen.laidOut = Form1->placement == ui::Placement::Designed && !Form1->Timer1.Enabled();
            seen.triggerRunning = Form1->Timer2.Enabled() && Form1->Timer_AutoHide.Enabled();
            seen.icon = {Form3->Left(), Form3->Top()};
        };
        MainRoutine(desktop);

        ui::SetBacking(nullptr);
        platform::SetRegistry(nullptr);
        platform::SetSystem(nullptr);
        EXPECT_EQ(backing.errors.size(), writeFails ? 1u : 0u);
        EXPECT_TRUE(seen.mainVisible);
        EXPECT_FALSE(seen.iconVisible);
        EXPECT_TRUE(seen.laidOut);
        EXPECT_TRUE(seen.triggerRunning);
        EXPECT_EQ(seen.icon, (ui::Point{1856, 508}));  // 1920 - 64, 1080 / 2 - 32
    }
}

}  // namespace
}  // namespace selvane
