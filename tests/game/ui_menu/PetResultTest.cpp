// The summon result: the tips for a new, a raised and a topped-out pet, the again price by rank, Back held
// off until the page is closed, a fresh page for every summon again, and an unaffordable again.

#include "PetScreenFixture.h"

namespace menu_frame_test {
namespace {

// Plays summons the way a player does: tap a hatch button on the pet page, run through the wait,
// then read the result page on top. The rank draw is fixed by the fixture, so the pet's rank
// follows from the number drawn and the countdown in Info(). Balances, countdown and draw have to
// be set before the tap that uses them. Closing or leaving a result takes frames to finish, hence
// the short Run() before checking that it is gone.
constexpr uint32_t COIN = PlayerArchiveMgr::COIN_ITEM_ID;
constexpr uint32_t DIAMOND = PlayerArchiveMgr::DIAMOND_ITEM_ID;

class PetResultTest : public PetScreenTest {
protected:
    /// A coin summon from the summon panel, through its wait.
    UIPGetPet* CoinSummon(UIPPet* page) {
        // The summon panel must already be showing, which is why the tests tap ImgGetPet first.
        Tap(page, "ImgCommonHatch/Btn");
        FinishWait();
        return Result();
    }
};

TEST_F(PetResultTest, FirstTimeDuplicateAndTopLevelShowTheirTipsAndMarks) {
    // Puts the next free time well beyond the few seconds the test plays through.
    Info().pFreePetNextTime(Now() + 1000);
    SetCount(COIN, 100000);
    UIPPet* page = OpenPets();
    Tap(page, "ImgGetPet/Btn");
    const std::string name = Item(40001)->pRealName();
    const struct {
        uint32_t levelBefore;
        const char* tip;
        bool upShown;
    } cases[] = {{0, "Pet.SummonTips.GoTo", true}, {3, "Pet.SummonTips.LvUp", true}, {9, "Pet.SummonTips.LvMax", false}};
    for (const auto& c : cases) {
        // The first case needs the pet unowned, so Own() is skipped. Later cases already have it
        // from the round before and just overwrite its level.
        if (c.levelBefore > 0) Own(40001, c.levelBefore);
        // Called to empty the list: tips left from earlier would otherwise be counted with this
        // summon's single tip.
        Tips();
        UIPGetPet* result = CoinSummon(page);
        ASSERT_NE(result, nullptr) << c.tip;
        EXPECT_EQ(Level(40001), c.levelBefore + 1) << c.tip;
        EXPECT_EQ(Tips(), std::vector<std::string>{MetaTips::Text(c.tip, {name})}) << c.tip;
        EXPECT_EQ(Shown(result, "UpBtn"), c.upShown) << c.tip;
        EXPECT_EQ(Shown(result, "ImaMaxLv"), !c.upShown) << c.tip;
        EXPECT_EQ(Shown(result, "ImgPlayerBG/ImaUpLv"), c.upShown) << c.tip;
        EXPECT_EQ(TextAt(result, "ImgPlayerBG/PetLv"), Text("PlayerInfo.Level") + ": " + std::to_string(c.levelBefore + 1));
        EXPECT_EQ(TextAt(result, "ImgPlayerBG/ImgInfo/PetName"), name);
        EXPECT_EQ(TextAt(result, "Tips_nengli/Tip1"), TextAt(result, "Tips_nengli/Tip3"));
        EXPECT_EQ(TextAt(result, "Tips_nengli/Tip1"), Text(Item(40001)->petCfg->mSkillName));
        EXPECT_EQ(TextAt(result, "Tips_zuhe/Tips"), Item(40001)->petCfg->mCpBuffDesc);
        EXPECT_NE(result->pPetObj(), nullptr);
        ASSERT_NE(result->pRenderTextureUnit(), nullptr);
        EXPECT_EQ(result->pPetObj()->transform()->LocalScale().x, UIPGetPet::MODEL_SCALE);
        Tap(result, "BtnClose");
        Run(0.5f);
        EXPECT_EQ(UISystem::instance().GetUIPage<UIPGetPet>(), nullptr) << "deleted on hide";
    }
}

TEST_F(PetResultTest, RankTwoOffersCoinsRankFourDiamondsAndBackStaysOffUntilClosedOrLeftForTheList) {
    Info().pFreePetNextTime(Now() + 1000);
    SetCount(COIN, 100000);
    SetCount(DIAMOND, 1000);
    // At 0 the next diamond summon must give rank 4, whatever is drawn.
    Info().pLvSPetRemainCnt(0);
    UIPPet* page = OpenPets();
    Tap(page, "ImgGetPet/Btn");
    // One draw serves both hatches: 8 is past the rank-1 coin range (below 7), giving rank 2, yet
    // inside the rank-3 diamond range (below 9).
    DrawRank(8);
    UIPGetPet* result = CoinSummon(page);
    ASSERT_NE(result, nullptr);
    const ItemInfoPtr two = Item(result->pShowPetId());
    EXPECT_EQ(two->petCfg->mRank, 2u);
    EXPECT_EQ(result->pPetPayType(), EPayType::Coin);
    EXPECT_EQ(TextAt(result, "AgainBtn/CostNum"), std::to_string(two->petCfg->mCost_Coin));
    EXPECT_EQ(result->GetChildCtrl<engine::Image>("AgainBtn/Ima_cost")->Sprite(), "Icon_Coin");
    EXPECT_TRUE(DoNotEscape());
    PressBack();
    EXPECT_EQ(LogicPet::instance().pPageState(), 1) << "Back is off";
    Tap(result, "UpBtn");
    Run(0.5f);
    EXPECT_FALSE(DoNotEscape());
    EXPECT_EQ(LogicPet::instance().pPageState(), 2) << "to the list";

    Tap(page, "Bottom_Bar/Btn_Summon");
    EXPECT_EQ(LogicPet::instance().pPageState(), 1);
    Tap(page, "ImgSuperHatch/Btn");
    FinishWait();
    result = Result();
    ASSERT_NE(result, nullptr);
    const ItemInfoPtr four = Item(result->pShowPetId());
    EXPECT_EQ(four->petCfg->mRank, 4u) << "the countdown was at 0";
    // A draw of 8 alone would have given rank 3, so rank 4 came from the countdown, which then
    // starts over.
    EXPECT_EQ(Info().pLvSPetRemainCnt(), LogicPet::TOP_RANK_COUNTDOWN);
    EXPECT_EQ(result->pPetPayType(), EPayType::Diamond);
    EXPECT_EQ(TextAt(result, "AgainBtn/CostNum"), std::to_string(four->petCfg->mCost_Diamond));
    EXPECT_EQ(result->GetChildCtrl<engine::Image>("AgainBtn/Ima_cost")->Sprite(), "Icon_Diamond");

    // Again: a fresh page for the new pet, the countdown moved, Back still off.
    const uint32_t diamonds = Archive().GetDiamond();
    Tap(result, "AgainBtn");
    EXPECT_EQ(Info().pLvSPetRemainCnt(), LogicPet::TOP_RANK_COUNTDOWN - 1);
    // The price is that of the pet on the page being left, rank 4, not of the rank-3 pet about to
    // come.
    EXPECT_EQ(Archive().GetDiamond(), diamonds - four->petCfg->mCost_Diamond);
    EXPECT_TRUE(Waiting());
    // Half a second falls within the 3.1-second wait, so the old page is gone before the new
    // result appears.
    Run(0.5f);
    EXPECT_EQ(UISystem::instance().GetUIPage<UIPGetPet>(), nullptr) << "the old page hid and deleted itself";
    FinishWait();
    UIPGetPet* again = Result();
    ASSERT_NE(again, nullptr);
    // The countdown is no longer 0, so the draw of 8 decides again.
    EXPECT_EQ(Item(again->pShowPetId())->petCfg->mRank, 3u);
    EXPECT_TRUE(DoNotEscape());
    EXPECT_EQ(TextAt(page, "ImgSuperHatch/SLvText"), "S-rank pet in 2 more summons");

    // Unaffordable: the page stays, Back stays off until the close button.
    SetCount(DIAMOND, 0);
    Tap(again, "AgainBtn");
    // Gives a hide or a wait started by mistake time to show; the same page pointer afterwards
    // proves nothing was replaced.
    Run(0.5f);
    EXPECT_EQ(Result(), again);
    EXPECT_FALSE(Waiting());
    EXPECT_TRUE(DoNotEscape());
    Tap(again, "BtnClose");
    Run(0.5f);
    EXPECT_FALSE(DoNotEscape());
    EXPECT_EQ(Result(), nullptr);
}

}  // namespace
}  // namespace menu_frame_test
