#include "core/EquipmentFigures.h"
#include "stage/scene/Label.h"
#include "tests/ui/UiTestFixture.h"
#include "ui/ButtonItem.h"
#include "ui/HintBox.h"
#include "ui/Shop.h"
#include "ui/ShopItemCoins.h"

using namespace stage;
using namespace uitest;

namespace {

// Five strings and no result. Since all have the same type, swapped arguments would still match
// the signature; listPack keeps the order.
const char* kAddProduct =
    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";

// The node's box in window pixels as drawn now (a mirrored node included).
Rect drawnBox(const Node* node)
{
    // A mirrored node has its far corner on the left, so the smaller coordinate is the origin and
    // the size is an absolute value: corners at x 500 and 440 give x 440 and width 60.
    const Vec2 corner = node->convertToWorldSpace(Vec2());
    const Vec2 far = node->convertToWorldSpace(Vec2(node->getContentSize().width, node->getContentSize().height));
    return Rect(std::min(corner.x, far.x), std::min(corner.y, far.y), std::abs(far.x - corner.x),
                std::abs(far.y - corner.y));
}

class ShopTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // Before the shop is created, so that its texts are made in this language.
        useLanguage(1);
        // Created first because the shop is handed the box in which its pages report failures.
        mHint = HintBox::create(200, 405);
        scene()->addChild(mHint, 5);
        mShop = Shop::create(mHint);
        ASSERT_NE(mShop, nullptr);
        mShop->setPosition(Vec2(360, 200));
        scene()->addChild(mShop, 5);
    }

    void open(int page)
    {
        // The opening takes 12 frames; only then do the buttons have their full size for taps and
        // measurements.
        mShop->animateOpen(page);
        frames(12);
    }
    std::string visiblePages() const
    {
        // One digit a page, from page 0: "0010" means that only page 2 is shown.
        std::string pages;
        for (int page = 0; page < kShopPageCount; ++page) {
            pages += mShop->getItem(page)->isVisible() ? "1" : "0";
        }
        return pages;
    }
    void buy(int page) { tap(mShop->getItem(page)->getBuyButton()); }
    // Page 0 is the coin page, which is what makes the unchecked cast valid.
    ShopItemCoins* coinPage() const { return static_cast<ShopItemCoins*>(mShop->getItem(0)); }
    static std::string text(const char* key) { return Localizer::instance()->get(key); }

    // The store stand-in's answers and list, and its reports through the real call-backs.
    static void storeAnswers(bool canPay, bool accept)
    {
        // The first answer is whether payments can be made at all, the second whether a purchase
        // is accepted when asked for.
        hostjournal::call(kIap, "setAnswers", "(ZZ)V", {canPay, accept});
    }
    static void listPack(const char* price, const char* currency)
    {
        // The price is a whole number of millionths, as text: "1990000" is shown as 1.99.
        hostjournal::call(kIap, "addProduct", kAddProduct, {price, "Coins", currency, kCoinPack, "2000 coins"});
    }
    static void reportDownloaded() { hostjournal::call(kIap, "reportProductsDownloaded", "()V"); }
    // As the tests below use them, 2 and 5 end a purchase with the coins paid out, 3 and 4 end it
    // without, and 1 leaves it pending.
    static void reportState(int state)
    {
        hostjournal::call(kIap, "reportPurchaseState", "(Ljava/lang/String;I)V", {kCoinPack, state});
    }
    // The pack listed and downloaded, the shop open on it.
    void offerPack(const char* price = "1990000", const char* currency = "\xE2\x82\xAC")
    {
        // The order matters: the pack must be listed before the download and reported before the
        // page opens, or the page would show itself loading.
        listPack(price, currency);
        engine().downloadProducts();
        reportDownloaded();
        frames(1);
        open(0);
        // Drops what the set-up logged, so that a test sees only its own calls and sounds.
        hostjournal::take();
        sounds();
    }
    std::string pageState() const
    {
        // Title, amount, button text and flags, parted by bars. The flags come last so that a test
        // can cut them off at the last bar and compare the rest.
        ShopItemCoins* page = coinPage();
        return page->getTitle() + " | " + page->getAmountLine() + " | " + page->getButtonText() + " |" +
               (page->getBuyButton()->isEnabled() ? " enabled" : " disabled") + (page->isDimmed() ? " dimmed" : "") +
               (page->isSpinnerOn() ? " spinner" : "");
    }

    HintBox* mHint = nullptr;
    Shop* mShop = nullptr;
};

} // namespace

TEST_F(ShopTest, ItOpensAtAPageAndClosesWithinTwoTenthsOfASecond)
{
    EXPECT_FLOAT_EQ(mShop->getScale(), 0);
    // The shop takes its size from its pages.
    EXPECT_EQ(mShop->getContentSize(), mShop->getItem(0)->getContentSize());
    mShop->animateOpen(2);
    EXPECT_EQ(visiblePages(), "0010");
    EXPECT_EQ(mShop->getPage(), 2);
    frames(12);
    EXPECT_FLOAT_EQ(mShop->getScale(), 0.8f);
    mShop->animateClose();
    // Closing only starts here; the scale changes as frames run.
    EXPECT_FLOAT_EQ(mShop->getScale(), 0.8f);
    frames(12);
    EXPECT_FLOAT_EQ(mShop->getScale(), 0);
    // Closing shrinks the shop but does not hide the page it was on.
    EXPECT_EQ(visiblePages(), "0010");
}

TEST_F(ShopTest, TheLayoutScaleFollowsTheWindow)
{
    // A new screen in another window size. 1200 / 720 is about 1.67, so the open shop's 0.8
    // becomes about 1.33.
    startScreen(1200, 800);
    Shop* shop = Shop::create(nullptr);
    scene()->addChild(shop);
    shop->animateOpen(1);
    frames(12);
    EXPECT_FLOAT_EQ(shop->getScale(), 0.8f * 1200 / 720);
}

TEST_F(ShopTest, ThePagesFormARing)
{
    struct Case {
        int from;
        bool right;
        int to;
    };
    // Both ends of the ring are here: right from 3 gives 0, left from 0 gives 3.
    const Case cases[] = {{3, true, 0}, {0, false, 3}, {1, true, 2}, {2, false, 1}, {0, true, 1}, {3, false, 2}};
    for (const Case& c : cases) {
        mShop->setItem(c.from);
        c.right ? mShop->rightClicked() : mShop->leftClicked();
        EXPECT_EQ(mShop->getPage(), c.to) << c.from << (c.right ? " right" : " left");
        std::string expected = "0000";
        expected[c.to] = '1';
        EXPECT_EQ(visiblePages(), expected);
    }
    // Past the last page: all pages are hidden, but the page number stays at 2, where the last
    // case left it.
    mShop->setItem(7);
    EXPECT_EQ(visiblePages(), "0000");
    EXPECT_EQ(mShop->getPage(), 2);
}

TEST_F(ShopTest, TheArrowsAndTheCloseButtonWorkOnlyWhileTheShopIsOpen)
{
    Owner owner;
    mShop->setCloseCallback(&owner, callfunc_selector(Owner::pressed));
    open(1);
    // Measured while the shop is open, since at scale 0 the buttons collapse to a point; the same
    // spots are tapped again after closing.
    const Vec2 right = centreOf(mShop->getRightArrow());
    const Vec2 left = centreOf(mShop->getLeftArrow());
    const Vec2 close = centreOf(mShop->getCloseButton());
    // From page 1 two steps right reach 3, and the left arrow then goes back to 2.
    tapAt(right);
    tapAt(right);
    EXPECT_EQ(mShop->getPage(), 3);
    tapAt(left);
    EXPECT_EQ(mShop->getPage(), 2);
    tapAt(close);
    EXPECT_NE(owner.mLog, "");
    mShop->animateClose();
    frames(12);
    // Forgets the press above, so anything logged from here on comes from the closed shop.
    owner.mLog.clear();
    for (Vec2 at : {right, left, close}) {
        tapAt(at);
    }
    EXPECT_EQ(mShop->getPage(), 2);
    EXPECT_EQ(owner.mLog, "");
}

TEST_F(ShopTest, StickAndPadsSellAtTheirPriceAndSayWhenTheCoinsAreShort)
{
    struct Case {
        int page;
        int coins;
        int coinsAfter;
        int stickAfter;
        int padsAfter;
        const char* hint;
    };
    // Each price is tried one coin short and exactly met: 15 stick for 30 coins, 10 pads for 10.
    // With 75 coins one press must sell once and leave 45, although there is enough for two.
    const Case cases[] = {
        {2, 29, 29, 0, 0, "LOC_HINT_NOT_ENOUGH_COINS_STICK"},
        {2, 30, 0, 15, 0, nullptr},
        {2, 75, 45, 15, 0, nullptr},
        {3, 9, 9, 0, 0, "LOC_HINT_NOT_ENOUGH_COINS_PADS"},
        {3, 10, 0, 0, 10, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " with " << c.coins);
        prefs().coins = c.coins;
        prefs().stick = 0;
        prefs().pads = 0;
        // Whether a hint is animating is a static state, so the last case's hint is emptied,
        // hidden and given 30 frames to finish before the next press.
        mHint->setText("");
        mHint->animateHide();
        frames(30);
        open(c.page);
        sounds();
        buy(c.page);
        EXPECT_EQ(prefs().coins, c.coinsAfter);
        EXPECT_EQ(prefs().stick, c.stickAfter);
        EXPECT_EQ(prefs().pads, c.padsAfter);
        EXPECT_EQ(mHint->getText(), c.hint ? text(c.hint) : "");
        EXPECT_EQ(HintBox::isAnimating(), c.hint != nullptr);
        // The button's click sounds for every press; the refusal follows only when nothing was
        // sold.
        EXPECT_EQ(sounds(), std::string("playEffect tp.mp3\n") + (c.hint ? "playEffect denied.mp3\n" : ""));
    }
    // Each press is one sale.
    prefs().coins = 100;
    prefs().pads = 0;
    // Page 3 is still open from the last case. Two presses cost 20 of the 100 coins.
    buy(3);
    buy(3);
    EXPECT_EQ(prefs().pads, 20);
    EXPECT_EQ(prefs().coins, 80);
}

TEST_F(ShopTest, ClosingTheShopTakesAPagesFailureAwayWithIt)
{
    prefs().coins = 0;
    open(kShopPagePads);
    buy(kShopPagePads);
    ASSERT_TRUE(HintBox::isAnimating());
    mShop->animateClose();
    // No frame has run since the call: closing ends the hint's animation itself and does not wait
    // for it to play out.
    EXPECT_FALSE(HintBox::isAnimating());
    frames(40);
    EXPECT_EQ(mHint->getPosition(), mHint->getHiddenPosition());
}

TEST_F(ShopTest, APriceOutOfReachIsGreyedYetStillSaysWhatIsMissing)
{
    // Green for a price the player can pay, grey for one out of reach, on the drawn button.
    const auto greenness = [this](int page) {
        // A frame is run first so that the pixel read below shows the page's current state.
        frames(1);
        const Rect box = drawnBox(mShop->getItem(page)->getBuyButton());
        // The plate's right end, clear of the coin and the price.
        const Color4B pixel = backend().getPixel(int(box.getMinX() + box.size.width * 0.88f), int(box.getMidY()));
        // Green minus the mean of red and blue: near zero for any grey, however light. A pixel of
        // 80, 180, 60 would give 110.
        return int(pixel.g) - (int(pixel.r) + int(pixel.b)) / 2;
    };
    const struct {
        int page;
        int coins;
        bool affordable;
    } cases[] = {{2, 29, false}, {2, 30, true}, {3, 9, false}, {3, 10, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " with " << c.coins);
        prefs().coins = c.coins;
        open(c.page);
        // The page looks at the coins every half second; 31 frames are one more than that takes.
        frames(31);
        const ShopItem* item = mShop->getItem(c.page);
        EXPECT_EQ(item->isAffordable(), c.affordable);
        EXPECT_EQ(item->looksUnaffordable(), !c.affordable);
        if (c.affordable) {
            EXPECT_GT(greenness(c.page), 40);
        } else {
            EXPECT_LT(greenness(c.page), 10);
        }
        // Greyed is not disabled: the press still tells the player why nothing was sold.
        EXPECT_TRUE(item->getBuyButton()->isEnabled());
    }
    // Coins that arrive while the card is open light the price up within half a second.
    prefs().coins = 0;
    open(2);
    frames(31);
    ASSERT_TRUE(mShop->getItem(2)->looksUnaffordable());
    // Enough for one stick sale at 30, but not for a second.
    prefs().coins = 40;
    frames(31);
    EXPECT_FALSE(mShop->getItem(2)->looksUnaffordable());
    // A sale that leaves too little greys it at once.
    buy(2);
    EXPECT_EQ(prefs().coins, 10);
    // 10 coins are left against a price of 30, and no wait for the poll comes between the sale and
    // this check.
    EXPECT_TRUE(mShop->getItem(2)->looksUnaffordable());
}

TEST_F(ShopTest, TheCardIsTheBubblesBodyWithNoTailAndTheArrowsBesideIt)
{
    open(2);
    frames(1);
    const Rect box = drawnBox(mShop->getItem(2));
    // Below the card where the bubble's tail would hang, the scene shows through.
    const Color4B below = backend().getPixel(int(box.getMinX() + box.size.width * 0.2f), int(box.getMinY() - 12));
    const Color4B inside = backend().getPixel(int(box.getMinX() + box.size.width * 0.2f), int(box.getMinY() + 30));
    // Sums of three channels, out of 765: dark scene below, near-white card inside.
    EXPECT_LT(below.r + below.g + below.b, 200);
    EXPECT_GT(inside.r + inside.g + inside.b, 600);
    // The arrows stand wholly outside the card, each against its side.
    const Rect left = drawnBox(mShop->getLeftArrow());
    const Rect right = drawnBox(mShop->getRightArrow());
    // Touching within a pixel. The drawn boxes are needed here because they come out right for a
    // mirrored arrow too.
    EXPECT_NEAR(left.getMaxX(), box.getMinX(), 1);
    EXPECT_NEAR(right.getMinX(), box.getMaxX(), 1);
    EXPECT_GT(left.getMinY(), box.getMinY());
    EXPECT_LT(left.getMaxY(), box.getMaxY());
}

TEST_F(ShopTest, WithoutAHintBoxTheFailuresAreSilent)
{
    Shop* shop = Shop::create(nullptr);
    shop->setPosition(Vec2(360, 200));
    // Above the fixture's own shop, which stands at the same place but is still closed at scale 0.
    scene()->addChild(shop, 6);
    shop->animateOpen(2);
    frames(12);
    prefs().coins = 0;
    sounds();
    tap(shop->getItem(2)->getBuyButton());
    // The click alone: without a hint box the refusal makes no sound either.
    EXPECT_EQ(sounds(), "playEffect tp.mp3\n");
    EXPECT_EQ(prefs().stick, 0);
}

TEST_F(ShopTest, TheVideoPageStartsAVideoOnlyWhenOneIsReady)
{
    open(1);
    buy(1);
    EXPECT_EQ(mHint->getText(), text("LOC_ERROR_LOADING_VIDEO_AD"));
    // One question and no request to show: opening the page asked nothing, and the press stopped
    // at the host's "not ready".
    EXPECT_EQ(hostjournal::take(), "Everyplay.canShowRewardedAds()\n");
    hostjournal::call(kEveryplay, "setReady", "(Z)V", {true});
    buy(1);
    // The whole log is compared, in order, so a lost, repeated or early host call fails the test.
    EXPECT_EQ(hostjournal::take(), "Everyplay.canShowRewardedAds()\nEveryplay.canShowRewardedAds()\n"
                                   "Everyplay.showRewarded()\n");
    EXPECT_TRUE(RewardedVideoMgr::instance()->isShowing());
}

TEST_F(ShopTest, TheCoinPageSaysWhenTheStoreCannotTakePayments)
{
    storeAnswers(false, false);
    open(0);
    EXPECT_EQ(pageState(), text("LOC_STORE_NOT_AVAILABLE") + " |  | 0.00 | disabled dimmed");
    // No price to show: the button stays out of sight.
    EXPECT_FALSE(coinPage()->getBuyButton()->isVisible());
    // A press before the page refreshed tells it in the hint box.
    sounds();
    // Called directly, because the hidden button cannot be tapped; that is also why no click comes
    // before the refusal below.
    coinPage()->buyButtonClicked();
    EXPECT_EQ(mHint->getText(), text("LOC_STORE_NOT_AVAILABLE"));
    EXPECT_EQ(sounds(), "playEffect denied.mp3\n");
}

TEST_F(ShopTest, TheCoinPageLoadsTheProductAndOffersItWhenTheStoreReports)
{
    listPack("1990000", "\xE2\x82\xAC");
    open(0);
    // Opening the page is what starts the download; nothing has reported it finished yet, hence
    // the spinner.
    EXPECT_EQ(hostjournal::take(), "Iap.downloadProducts([com.vantor.brimfrost.coins2])\nIap.canMakePayments()\n");
    EXPECT_EQ(pageState(), text("LOC_IAP_LOADING") + " |  | 0.00 | disabled dimmed spinner");
    // Showing the page again while the download runs asks for no second one.
    mShop->setItem(1);
    mShop->setItem(0);
    EXPECT_EQ(hostjournal::take(), "Iap.canMakePayments()\n");
    reportDownloaded();
    // The report alone does not change the page. Its poll, restarted by setItem(0), comes round
    // after 60 frames, so at 59 it still shows loading.
    frames(59);
    EXPECT_EQ(pageState(), text("LOC_IAP_LOADING") + " |  | 0.00 | disabled dimmed spinner");
    frames(1);
    EXPECT_EQ(pageState(), text("LOC_IAP_TITLE_COINS") + " | 2000 coins | \xE2\x82\xAC 1.99 | enabled");
}

TEST_F(ShopTest, PricesPrintLikeAStreamPrintsAFloat)
{
    struct Case {
        const char* price;
        const char* currency;
        const char* shown;
    };
    // No padding zeros: 10000000 prints as 10, not 10.00. An empty currency still leaves the space
    // before the number.
    const Case cases[] = {{"990000", "EUR", "EUR 0.99"}, {"10000000", "$", "$ 10"}, {"1990000", "", " 1.99"}};
    for (const Case& c : cases) {
        // Each case lists the same product id again, so the previous entry is removed first.
        hostjournal::call(kIap, "clearProducts", "()V");
        offerPack(c.price, c.currency);
        EXPECT_EQ(coinPage()->getButtonText(), c.shown);
    }
}

TEST_F(ShopTest, APurchaseIsPendingUntilTheStoreReportsItsEnd)
{
    struct Case {
        int state;
        int coins;
    };
    // The two ends that pay add 2000 to the 30 coins; the other two leave them as they are.
    for (const Case& c : {Case{2, 2030}, Case{5, 2030}, Case{3, 30}, Case{4, 30}}) {
        SCOPED_TRACE(c.state);
        prefs().coins = 30;
        hostjournal::call(kIap, "clearProducts", "()V");
        offerPack();
        const std::string offered = pageState();
        buy(0);
        EXPECT_EQ(hostjournal::take(), "Iap.canMakePayments()\nIap.makePurchase(com.vantor.brimfrost.coins2)\n"
                                       "Iap.canMakePayments()\n");
        // Everything before the flags must be unchanged: the pending page keeps its title, amount
        // and price, and only its button, dimming and spinner differ.
        EXPECT_EQ(pageState(), offered.substr(0, offered.rfind('|')) + "| disabled dimmed spinner");
        // A state that is not an end keeps it waiting.
        reportState(1);
        // Two rounds of the page's poll, so the waiting state is shown to outlast them.
        frames(120);
        EXPECT_EQ(pageState(), offered.substr(0, offered.rfind('|')) + "| disabled dimmed spinner");
        reportState(c.state);
        // One full round, enough for the page to notice the end and offer the pack again.
        frames(60);
        EXPECT_EQ(prefs().coins, c.coins);
        EXPECT_EQ(pageState(), offered);
    }
}

TEST_F(ShopTest, ARefusedPurchaseLeavesTheOfferAsItWas)
{
    // Payments are possible but the purchase itself is turned down, so no report ever follows that
    // could end a pending state.
    storeAnswers(true, false);
    offerPack();
    const std::string offered = pageState();
    buy(0);
    frames(120);
    EXPECT_EQ(pageState(), offered);
    // This test sets no coins, so 30 is simply the starting balance.
    EXPECT_EQ(prefs().coins, 30);
}

TEST_F(ShopTest, LeavingAPendingPageStopsItsPollAndComingBackRestartsIt)
{
    offerPack();
    buy(0);
    mShop->setItem(2);
    // The store reports success while another page is shown.
    reportState(2);
    frames(120);
    // The coins arrive without the coin page's help, but the page, its poll stopped, still looks
    // as it did when it was left.
    EXPECT_TRUE(coinPage()->isDimmed());
    EXPECT_EQ(prefs().coins, 2030);
    mShop->setItem(0);
    // Showing the page refreshes it at once; no frame has run in between.
    EXPECT_FALSE(coinPage()->isDimmed());
    EXPECT_TRUE(coinPage()->getBuyButton()->isEnabled());
}

// The stick and pads pages say in every language what the equipment does, in the figures the
// match's own aim ranges and pad outlines give, on the card under the buy button; the coin
// pages say nothing of the kind.
TEST_F(ShopTest, StickAndPadsTellTheirFiguresInEveryLanguage)
{
    const struct {
        int language;
        const char* stickLine;
        const char* padsLine;
    } cases[] = {
        {1, "Aim box 56 % smaller, every shot on target", "Pads 27 % larger, 50 % of the shots come low"},
        {2, "Зона броска на 56 % меньше, всегда в створ", "Щитки на 27 % больше, 50 % бросков — низом"},
        {3, "Tähtäysalue 56 % pienempi, aina tolppien väliin", "Patjat 27 % isommat, 50 % laukauksista matalalla"},
    };
    // The figures the texts carry (the match's tests hold them to the aims the puck draws).
    ASSERT_EQ(equipment::stickAimSmallerPercent(), 56);
    // The sentences above spell these figures out, so a changed figure stops the test here and not
    // at a puzzling text mismatch.
    ASSERT_EQ(equipment::padsLargerPercent(), 27);
    ASSERT_EQ(equipment::lowShotPercent(), 50);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // Comes before the shop is created, as each shop gets its texts in the language then set;
        // hence a new shop for each case.
        useLanguage(c.language);
        Shop* shop = Shop::create(nullptr);
        ASSERT_NE(shop, nullptr);
        shop->setPosition(Vec2(360, 200));
        scene()->addChild(shop, 5);
        EXPECT_EQ(shop->getItem(kShopPageStick)->getEffectLine(), c.stickLine);
        EXPECT_EQ(shop->getItem(kShopPagePads)->getEffectLine(), c.padsLine);
        EXPECT_EQ(shop->getItem(kShopPageCoins)->getEffectLine(), "");
        for (int page : {kShopPageStick, kShopPagePads}) {
            ShopItem* item = shop->getItem(page);
            // The effect line has no getter for its node, so it is searched for on the card, the
            // item's first child, as the label with the same text.
            const Node* line = nullptr;
            for (const Node* child : item->getChildren().front()->getChildren()) {
                if (auto* label = dynamic_cast<const Label*>(child); label && label->getString() == item->getEffectLine()) {
                    line = child;
                }
            }
            // Both boxes below are measured from this node and the button, so a missing label has
            // to stop the test first.
            ASSERT_NE(line, nullptr);
            // Under the buy button, within the card's width.
            const Rect button = item->getBuyButton()->getBoundingBox();
            const Rect box = line->getBoundingBox();
            // With y growing upwards, "under" means that the line's top edge is lower than the
            // button's bottom edge.
            EXPECT_LT(box.getMaxY(), button.getMinY());
            EXPECT_GT(box.getMinX(), 0);
            EXPECT_LT(box.getMaxX(), item->getChildren().front()->getContentSize().width);
        }
        // Taken away so that the next language's shop does not stack on this one.
        shop->removeFromParent();
    }
}
