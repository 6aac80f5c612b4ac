#include "shell/velkor_app.hpp"

#include <cstdio>
#include <cstdlib>

#include "prefs/language_choice.hpp"
#include "prefs/notification_names.hpp"
#include "prefs/show_options.hpp"
#include "screens/about_view_controller.hpp"
#include "screens/show_options_view_controller.hpp"
#include "screens/stack_view_controller.hpp"
#include "screens/tutorial_view_controller.hpp"
#include "shell/app_delegate.hpp"
#include "shell/view_controller.hpp"
#include "strings/string_table.hpp"
#include "trainer/preshow_view_controller.hpp"
#include "trainer/trainer_run.hpp"
#include "trick/draw.hpp"
#include "trick/reveal_styles.hpp"

namespace velkor {

VelkorApp::VelkorApp(platform::Environment& env, const BuildSettings& build, platform::Size windowSize)
    : env_(env),
      build_(build),
      windowSize_(windowSize),
      settings_(env.store),
      links_(env.application, env.log, build),
      revealStyles_(std::make_unique<RevealStyles>(env.runLoop)),
      revealStyle_(RevealStyle::Veil),
      delegate_(std::make_unique<AppDelegate>(env.screen, settings_)) {}

VelkorApp::~VelkorApp() = default;

void VelkorApp::requireLaunched(const char* accessor) const {
    if (launched_) return;
    // Nothing it names exists yet: stop here, by name, rather than on a null object further on.
    std::fprintf(stderr, "VelkorApp::%s() called before launch()\n", accessor);
    std::abort();
}

Language VelkorApp::languageToShow() {
    return LanguageChoice(settings_, nullptr).languageFor(env_.device.preferredLanguage());
}

void VelkorApp::launch() {
    if (launched_) return;
    launched_ = true;

    delegate_->didFinishLaunching();

    // The language every view is built in: the performer's choice, else the phone's.
    const LanguageChoice choice(settings_, [this](const std::string& line) { env_.log.write(line); });
    StringTable::use(choice.languageFor(env_.device.preferredLanguage()));

    // The window and the main screen, built from the layout: the performance view notes the
    // launch brightness and writes it to "cbrightness" as it is made.
    auto window = std::make_shared<platform::Window>(platform::Rect{{0, 0}, windowSize_});
    delegate_->setWindow(window);
    mainScreen_ = std::make_shared<ViewController>(env_, settings_, links_, windowSize_);
    window->setRootViewController(mainScreen_);
    delegate_->setMainScreen(mainScreen_);

    // The two embedded controllers, their pages sized to their containers. Adding a view loads it:
    // the Settings page seeds the store on the first launch here, before anyone can start.
    const MainScreenOutlets& o = mainScreen_->outlets();
    tutorial_ = std::make_shared<TutorialViewController>(env_, settings_, o.viewTutorial->bounds().size);
    mainScreen_->embedPage(tutorial_, *o.viewTutorial);
    // The pre-show check and the trainer slide in over the Settings page, inside the same view.
    // The show's reveal as the options stored it, and again whenever the page changes one.
    applyShowOptions();
    env_.notifications.addObserver(lifetime_, notifications::kShowOptionChanged, nullptr,
                                   [this](const platform::Notification&) { applyShowOptions(); });
    trainerRun_ = std::make_unique<TrainerRun>(env_, settings_, mainScreen_->viewDraw());
    preShow_ = std::make_shared<PreShowViewController>(env_, settings_, o.viewTutorial->bounds().size,
                                                       *trainerRun_, trainerSeed_);
    mainScreen_->embedPage(preShow_, *o.viewTutorial);
    showOptions_ =
        std::make_shared<ShowOptionsViewController>(env_, settings_, o.viewTutorial->bounds().size);
    mainScreen_->embedPage(showOptions_, *o.viewTutorial);
    // The memorised deck's stack, over the show options.
    stack_ = std::make_shared<StackViewController>(env_, settings_, o.viewTutorial->bounds().size);
    mainScreen_->embedPage(stack_, *o.viewTutorial);
    // The app's X and the back close the panels over Settings first, one at a time: the
    // trainer, then the check; the stack, then the SHOW OPTIONS page. None has an X of its own.
    mainScreen_->setPageCloser(lifetime_, [this] {
        if (preShow_->closeTop()) return true;
        if (stack_->isOpen()) {
            stack_->close();
            return true;
        }
        if (!showOptions_->isOpen()) return false;
        showOptions_->close();
        return true;
    });
    // The way out (two fingers held on the dark screen) ends a trainer's entry the same way it
    // ends a show: the trainer hears of it and the main screen stays as it is.
    mainScreen_->viewDraw().setLeaveHandler(lifetime_, [this] {
        if (trainerRun_->inEntry())
            trainerRun_->leave();
        else
            mainScreen_->leavePerformance();
    });
    about_ = std::make_shared<AboutViewController>(env_, settings_, links_, o.viewAbout->bounds().size);
    mainScreen_->embedPage(about_, *o.viewAbout);

    mainScreen_->viewWillAppear(platform::Animated::Yes);
    delegate_->didBecomeActive();
    mainScreen_->viewDidAppear(platform::Animated::Yes);
}

platform::ApplicationDelegate& VelkorApp::delegate() {
    return *delegate_;
}

platform::Window& VelkorApp::window() {
    requireLaunched("window");
    return *delegate_->window();
}

ViewController& VelkorApp::mainScreen() {
    requireLaunched("mainScreen");
    return *mainScreen_;
}

Draw& VelkorApp::draw() {
    requireLaunched("draw");
    return mainScreen_->viewDraw();
}

TutorialViewController& VelkorApp::tutorial() {
    requireLaunched("tutorial");
    return *tutorial_;
}

PreShowViewController& VelkorApp::preShow() {
    requireLaunched("preShow");
    return *preShow_;
}

void VelkorApp::setRevealStyle(RevealStyle style) {
    revealStyle_ = style;
    if (!launched_) return;
    CardReveal* reveal = revealStyles_->reveal(style);
    // During a trainer's entry the performance view reveals nothing: the trainer gives the show's
    // reveal back when the entry ends.
    if (trainerRun_ && trainerRun_->inEntry()) {
        trainerRun_->setShowReveal(reveal);
    } else {
        draw().setCardReveal(reveal);
    }
}

void VelkorApp::applyShowOptions() {
    setRevealStyle(chosenRevealStyle(ShowOptions(settings_)));
}

StackViewController& VelkorApp::stack() {
    requireLaunched("stack");
    return *stack_;
}

ShowOptionsViewController& VelkorApp::showOptions() {
    requireLaunched("showOptions");
    return *showOptions_;
}

AboutViewController& VelkorApp::about() {
    requireLaunched("about");
    return *about_;
}

}  // namespace velkor
