#include "core/GameApplication.h"

#include "core/ForegroundListener.h"
#include "core/SceneId.h"
#include "stage/core/Director.h"
#include "stage/io/UserDefault.h"
#include "stage/scene/Scene.h"
#include "tests/core/UnreachableHost.h"
#include "tests/host-doubles/HostJournal.h"
#include "tests/support/GameTest.h"
#include "tests/support/HostCallbacks.h"
#include "tests/support/LogLines.h"

#include <memory>
#include <string>

namespace {

const char* kAdView = "com/vantor/Brimfrost/BrimAdView";

// The start-up's steps as they happen: the host calls in between (from the stand-ins' journal)
// and what the first scene saw, in one text.
std::string sOrder;

void note(const std::string& step)
{
    // The journal is emptied into the text before the step is added, so host calls made since the
    // last note stand ahead of it. Without a Java VM there is no journal to ask, and only the step
    // is written.
    sOrder += (stage::jni::getJavaVM() ? hostjournal::take() : "") + step + "\n";
}

// A new autoreleased layer of type T.
template <class T>
T* made()
{
    // After autorelease the creating reference is given up by the pool, so the caller has to add
    // the layer to a scene for it to stay alive.
    auto* layer = new T();
    layer->init();
    layer->autorelease();
    return layer;
}

// The first scene's layer: notes when it enters and when it is told to go on.
class NotingSplash : public LoadingScreen {
public:
    void onEnter() override
    {
        // The base runs first, so host calls made while it enters would stand before this step.
        LoadingScreen::onEnter();
        note("first scene entered");
    }
    // Replaces the real loading, so a launch stays on the first scene and the moment of the call
    // can be read from the order.
    void continueLoading() override { note("continueLoading"); }
};

// A match layer: counts its returns to the foreground.
class CountingMatch : public stage::Layer, public ForegroundListener {
public:
    void willEnterForeground() override { ++mReturns; }
    int mReturns = 0;
};

class GameApplicationTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        ASSERT_NE(stage::test::jvmEnv(), nullptr);
        static const JNINativeMethod natives[] = {
            {const_cast<char*>("nativeGDPRConsentDialogClosed"), const_cast<char*>("()V"),
             reinterpret_cast<void*>(&Java_com_vantor_Brimfrost_BrimAdView_nativeGDPRConsentDialogClosed)},
        };
        ASSERT_TRUE(stage::test::registerNatives(kAdView, natives, 1));
        setConsentRequired(false);
        hostjournal::take();
        // The text is global and outlives a test, so what an earlier one left has to go.
        sOrder.clear();
    }

    void TearDown() override
    {
        // The application goes first, while everything GameTest provides is still standing.
        mApplication.reset();
        setConsentRequired(false);
        GameTest::TearDown();
    }

    static void setConsentRequired(bool required)
    {
        hostjournal::call(kAdView, "setConsentRequired", "(Z)V", {required});
    }

    /// Launches the application with a first scene that notes what the start-up did before it.
    void launch()
    {
        // Runs inside the launch, at the moment the first scene is wanted, and so records what was
        // ready by then: preferences read, click sound loaded, engine set as delegate of purchases
        // and network.
        mApplication = std::make_unique<GameApplication>([] {
            const bool loaded = audioJournal().find("preloadEffect tp.mp3") != std::string::npos;
            const bool delegates = Iap::getDelegate() == GameEngine::getInstance() &&
                                   Network::getDelegate() == GameEngine::getInstance();
            note("first scene built: coins " + std::to_string(prefs().coins) + (loaded ? ", sounds" : ", no sounds") +
                 (delegates ? ", delegates" : ", no delegates"));
            stage::Scene* scene = stage::Scene::create();
            scene->setTag(kSceneIdSplash);
            scene->addChild(made<NotingSplash>());
            return scene;
        });
        ASSERT_TRUE(mApplication->applicationDidFinishLaunching());
        note("launched");
    }

    /// Launches with a first scene of this id; a match scene holds a match layer.
    void launchInto(int sceneId)
    {
        mApplication = std::make_unique<GameApplication>([this, sceneId] {
            stage::Scene* scene = stage::Scene::create();
            scene->setTag(sceneId);
            if (sceneId == kSceneIdMatch) {
                mMatch = made<CountingMatch>();
                // The layer carries the match scene's id as its own tag, as the plain layer does
                // in the test of a match scene without its listener.
                scene->addChild(mMatch, 0, kSceneIdMatch);
            }
            return scene;
        });
        ASSERT_TRUE(mApplication->applicationDidFinishLaunching());
    }

    static void store(const char* key, int value)
    {
        stage::UserDefault::getInstance()->setIntegerForKey(key, value);
        // Flushed at once, so that the value is in the store when the application reads it.
        stage::UserDefault::getInstance()->flush();
    }

    std::unique_ptr<GameApplication> mApplication;
    // Not owned: the scene keeps the layer, so this pointer must be cleared when that scene goes.
    CountingMatch* mMatch = nullptr;
};

// The host calls that wait until consent is settled, in their fixed order.
const char* const kSecondHalf = "GameCenter.authenticatePlayer()\n"
                                "Everyplay.init()\n"
                                "Iap.downloadProducts([com.vantor.brimfrost.coins2])\n";

} // namespace

TEST_F(GameApplicationTest, StartsTheServicesThenTheFirstSceneWhichGoesOnAtOnceWithoutConsent)
{
    struct Case {
        const char* name;
        const char* userid;
        int gdpr;
        bool consentRequired;
        std::string order;
    };
    // 77 differs from the 30 coins of an empty store, so seeing it proves that the stored
    // preferences were read before the first scene was built.
    const std::string built = "first scene built: coins 77, sounds, delegates\n";
    const Case cases[] = {
        {"first start", "", 0, false,
         "Network.requestLogin()\n" + built + "BrimAdView.isGDPRConsentRequired()\n" + kSecondHalf +
             "first scene entered\ncontinueLoading\nlaunched\n"},
        {"stored user id", "u1", 0, false,
         built + "BrimAdView.isGDPRConsentRequired()\n" + kSecondHalf + "first scene entered\ncontinueLoading\nlaunched\n"},
        {"consent given before", "u1", 1, true,
         built + kSecondHalf + "first scene entered\ncontinueLoading\nlaunched\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store("coins", 77);
        stage::UserDefault::getInstance()->setStringForKey("userid", c.userid);
        store("gdpr", c.gdpr);
        setConsentRequired(c.consentRequired);
        sOrder.clear();
        launch();
        EXPECT_EQ(sOrder, c.order);
        EXPECT_EQ(stage::Director::getInstance()->getRunningScene()->getTag(), kSceneIdSplash);
        EXPECT_EQ(stage::Director::getInstance()->getAnimationInterval(), 1.0 / 60);
        mApplication.reset();
        stage::Director::getInstance()->reset();
        // Called for its effect alone, so that an engine exists for the next case after the
        // application has been destroyed.
        GameEngine::getInstance();
    }
}

TEST_F(GameApplicationTest, ConsentRequiredWaitsOnTheFirstSceneUntilTheHostReportsTheDialogClosed)
{
    setConsentRequired(true);
    stage::test::LogLines log;
    launch();
    // The dialog is shown only once the first scene has entered, and the services of the second
    // half are absent because consent is still open.
    EXPECT_EQ(sOrder, "Network.requestLogin()\n"
                      "first scene built: coins 30, sounds, delegates\n"
                      "BrimAdView.isGDPRConsentRequired()\n"
                      "first scene entered\n"
                      "BrimAdView.showGdprDialog()\n"
                      "launched\n");
    // 120 frames at 60 a second: time alone must not move the start-up on.
    runFrames(120);
    note("two seconds on");
    EXPECT_EQ(sOrder.substr(sOrder.find("launched\n")), "launched\ntwo seconds on\n");

    // The host's dialog keeps the answer in the same store, then reports from its own thread.
    store("gdpr", 1);
    sOrder.clear();
    hostjournal::call(kAdView, "reportDialogClosed", "()V");
    note("reported");
    runFrames(1);
    note("next frame");
    // Nothing stands before "reported", so the report itself starts no service. The rest follows
    // in the next frame, back on the game's own thread.
    EXPECT_EQ(sOrder, std::string("reported\n") + kSecondHalf + "continueLoading\nnext frame\n");
    // The answer went only into the store, so the preferences must have been read again after the
    // report.
    EXPECT_EQ(prefs().gdpr, 1);
    EXPECT_NE(log.text().find("Admob C++: Adview::showGdprDialog() - IN\n"), std::string::npos) << log.text();
    EXPECT_NE(log.text().find("Admob C++: nativeGDPRConsentDialogClosed()\n"), std::string::npos) << log.text();

    // One dialog, one report: a second one finds no delegate.
    sOrder.clear();
    hostjournal::call(kAdView, "reportDialogClosed", "()V");
    runFrames(1);
    note("again");
    EXPECT_EQ(sOrder, "again\n");
}

TEST_F(GameApplicationTest, WithoutAHostTheStartUpGoesOnWithoutConsentOrServices)
{
    // Has to be a named object: it keeps the host unreachable until the test ends, where a
    // temporary would be gone at once.
    UnreachableHost noHost;
    launch();
    EXPECT_EQ(sOrder, "first scene built: coins 30, sounds, delegates\nfirst scene entered\ncontinueLoading\nlaunched\n");
}

TEST_F(GameApplicationTest, BackgroundWritesTheStateAndForegroundReadsItAndResumesByScene)
{
    struct Case {
        int sceneId;
        bool musicResumes;
        int matchReturns;
    };
    // Music comes back on the menu scenes only. A match is told of the return and left to go on by
    // itself, while the period break and the splash get neither.
    const Case cases[] = {
        {kSceneIdMainMenu, true, 0}, {kSceneIdAbout, true, 0},       {kSceneIdOptions, true, 0},
        {kSceneIdMatch, false, 1},   {kSceneIdAfterPeriod, false, 0}, {kSceneIdSplash, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sceneId);
        launchInto(c.sceneId);
        // The music must be playing for there to be something to pause, and the journal is emptied
        // so that only the pause is compared.
        Soundmanager::sharedSoundmanager()->playBackgroundMusic();
        audioJournal();
        stage::Director* director = stage::Director::getInstance();

        prefs().coins = 55;
        prefs().team1Goals = 2;
        mApplication->applicationDidEnterBackground();
        EXPECT_TRUE(director->isPaused());
        EXPECT_FALSE(director->isAnimating());
        EXPECT_EQ(audioJournal(), "pauseBackgroundMusic\n");
        // Reopened so that the values come from what was written and not from the store object in
        // memory.
        reopenStore();
        EXPECT_EQ(stage::UserDefault::getInstance()->getIntegerForKey("coins"), 55);
        EXPECT_EQ(stage::UserDefault::getInstance()->getIntegerForKey("team1Goals"), 2);

        // What changed in the store while away is what the game has when it returns.
        store("coins", 66);
        mApplication->applicationWillEnterForeground();
        EXPECT_EQ(prefs().coins, 66);
        EXPECT_FALSE(director->isPaused());
        EXPECT_TRUE(director->isAnimating());
        EXPECT_EQ(audioJournal(), c.musicResumes ? "resumeBackgroundMusic\n" : "");
        EXPECT_EQ(mMatch ? mMatch->mReturns : 0, c.matchReturns);

        mApplication.reset();
        // The layer goes with its scene, so the pointer is cleared before the next case, which may
        // build no match layer at all.
        mMatch = nullptr;
        director->reset();
        Soundmanager::sharedSoundmanager()->reset();
        GameEngine::getInstance();
    }
}

TEST_F(GameApplicationTest, AMatchSceneWithoutItsLayerOnlyResumesTheDirector)
{
    mApplication = std::make_unique<GameApplication>([] {
        stage::Scene* scene = stage::Scene::create();
        scene->setTag(kSceneIdMatch);
        // A layer with the right tag that is not a ForegroundListener: the return must cope with
        // it and still set the Director going.
        scene->addChild(stage::Layer::create(), 0, kSceneIdMatch);
        return scene;
    });
    ASSERT_TRUE(mApplication->applicationDidFinishLaunching());
    mApplication->applicationDidEnterBackground();
    mApplication->applicationWillEnterForeground();
    EXPECT_TRUE(stage::Director::getInstance()->isAnimating());
}

TEST_F(GameApplicationTest, AFirstSceneThatCannotBeBuiltFailsTheLaunch)
{
    // Without a scene the launch has to report failure and leave the Director with nothing
    // running.
    mApplication = std::make_unique<GameApplication>([] { return static_cast<stage::Scene*>(nullptr); });
    EXPECT_FALSE(mApplication->applicationDidFinishLaunching());
    EXPECT_EQ(stage::Director::getInstance()->getRunningScene(), nullptr);
}

TEST_F(GameApplicationTest, DestroyingItReleasesWhatItStarted)
{
    // Consent is required so that the launch ends with the dialog still open, the state in which a
    // late report could arrive.
    setConsentRequired(true);
    launch();
    mApplication.reset();
    EXPECT_EQ(Iap::getDelegate(), nullptr);
    EXPECT_EQ(Network::getDelegate(), nullptr);
    EXPECT_EQ(Everyplay::getObserver(), nullptr);
    // A report with no dialog open (here: the application has gone) reaches nobody.
    hostjournal::call(kAdView, "reportDialogClosed", "()V");
    runFrames(1);
    // The journal was last emptied by the closing note of the launch, so the empty text covers the
    // destruction as well as the late report.
    EXPECT_EQ(hostjournal::take(), "");
}
