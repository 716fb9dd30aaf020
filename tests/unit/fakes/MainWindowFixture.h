#pragma once
// A created main window without any real window: the registry, the system and the desktop are fakes and
// the widget layer uses its headless backing. Start() runs what the main routine does for Form1 and Form3
// (Form1's creation handler included); LayOut() fires the one-shot layout timer.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FakeDesktop.h"
#include "FakeSystem.h"
#include "InMemoryRegistry.h"
#include "platform/Registry.h"
#include "platform/System.h"
#include "services/TranslationSets.h"
#include "shell/BindingTables.h"
#include "shell/SettingsStore.h"
#include "shell/TForm1.h"
#include "shell/TForm3.h"
#include "ui/headless/HeadlessBacking.h"

namespace selvane::testing {

struct MainWindowFixture {
    InMemoryRegistry registry;
    FakeSystem system;
    FakeDesktop desktop;
    ui::HeadlessBacking backing;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<TForm3> icon;

    MainWindowFixture() {
        platform::SetRegistry(&registry);
        platform::SetSystem(&system);
        ui::SetBacking(&backing);
    }
    ~MainWindowFixture() {
        Stop();
        ui::SetBacking(nullptr);
        platform::SetRegistry(nullptr);
        platform::SetSystem(nullptr);
    }

    // Creates Form1 (running FormCreate), then the icon window, and starts the layout timer, as the main
    // routine does.
    TForm1& Start() {
        Stop();
        form = std::make_unique<TForm1>(desktop);
        Form1 = form.get();
        form->Create();
        icon = std::make_unique<TForm3>();
        Form3 = icon.get();
        icon->Create();
        form->Timer1.Realize();
        return *form;
    }
    // Start() and the layout step 75 ms later.
    TForm1& StartAndLayOut() {
        Start();
        LayOut();
        return *form;
    }
    void LayOut() { form->Timer1.Fire(); }
    void Stop() {
        Form3 = nullptr;
        Form1 = nullptr;
        icon.reset();
        form.reset();
    }

    // The settings key of the program under FakeSystem's executable path.
    std::string Settings() const { return SettingsKey(); }
    template <class T = ui::Control>
    T& Ctl(const std::string& name) const {
        return form->Get<T>(name);
    }
    // Brings a group box into view as its button does: a translation set by its "Translation to" button, a
    // row of Panel1 that shares its place with another by the ">" button that swaps them. Every other group
    // is always in view.
    void ShowGroup(const std::string& group) const {
        for (const services::TranslationSet& set : services::kTranslationSets)
            if (group == set.group) Ctl<ui::RadioButton>(set.selector).SetChecked(true);
        for (const AlternativeRow& row : kAlternativeRows)
            if ((group == row.flagOne || group == row.otherwise) && !Ctl(group).Visible()) {
                ui::Control& button = Ctl(row.button);
                button.OnClick(button);
            }
    }

    // A user's click through the window's own mouse input: the pointer moves onto the control (a picture
    // takes its hover shift), then the button goes down and up there, a quarter down the control: on a
    // box or a radio button its face, on the spinner its upper arrow, on a picture a point that stays
    // inside it after its shift. False, and a failure, when the control is hidden or covered.
    bool ClickWithMouse(const std::string& name, ui::MouseButton button = ui::MouseButton::Left) const {
        const ui::Control& c = Ctl(name);
        const ui::Point origin = c.FormOrigin();
        const ui::Point p{origin.x + c.Width() / 2, origin.y + c.Height() / 4};
        form->Mouse().Move(p, {});
        if (!c.Showing() || form->Mouse().HitTest(p) != &c) {
            ADD_FAILURE() << name << " cannot be clicked: it is hidden or covered";
            return false;
        }
        form->Mouse().ButtonDown(p, button, false, {});
        form->Mouse().ButtonUp(p, button, {});
        return true;
    }
};

}  // namespace selvane::testing
