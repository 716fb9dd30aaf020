#pragma once
// A created main window without any real window: the registry, the system and the desktop are fakes and
// the widget layer uses its headless backing. Start() runs what the main routine does for Form1 and Form3
// (Form1's creation handler included); LayOut() fires the one-shot layout timer.
#include <memory>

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

    // A left click through the window's mouse a quarter down a control: on a box or a radio button its
    // face, on the spinner its upper arrow. False when the control is not shown or another covers it.
    bool ClickControl(const std::string& name) const {
        const ui::Control& c = Ctl(name);
        ui::Point p = c.FormOrigin();
        p.x += c.Width() / 2;
        p.y += c.Height() / 4;
        if (!c.Showing() || form->Mouse().HitTest(p) != &c) return false;
        form->Mouse().ButtonDown(p, ui::MouseButton::Left, false, {});
        form->Mouse().ButtonUp(p, ui::MouseButton::Left, {});
        return true;
    }
};

}  // namespace selvane::testing
