#include "tools/table_snapshot/demo_table.h"

#include "engine/game_rules.h"
#include "engine/settings_record.h"
#include "view/pile_drawing.h"
#include "view/shared_bitmaps.h"
#include "view/table_refresh.h"
#include "view/table_window.h"

#include "platform/files.h"
#include "platform/resource_library.h"
#include "platform/sound.h"
#include "platform/ticks.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <vector>

using namespace platform;

namespace {

// The demonstration game dealt on an 800 x 600 screen, with time and sound recorded.
class DealAnimation : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(work_.isValid());
        demo::DemoOptions options;
        options.programFolder = QUILLBEE_PROGRAM_DIR;
        options.workFolder = work_.path().toStdString();
        options.screenWidth = 800;
        options.screenHeight = 600;
        std::string error;
        ASSERT_TRUE(demo::setUpDemoTable(options, error)) << error;
        setTickSource([this] { return now; });
        setSleepHook([this](int ms) { now += static_cast<std::uint32_t>(ms); });
        setSoundRecorder([this](const SoundCall& call) { sounds.push_back(call); });
        fnSetSetting(Setting::Speed_Move_Card, "5");
        fnSetSetting(Setting::Sounds_Enabled, "Y");
        fnSetSetting(Setting::Sounds_Shuffle, "Y");
    }
    void TearDown() override {
        setTickSource(nullptr);
        setSleepHook(nullptr);
        setSoundRecorder(nullptr);
        freeResourceLibrary();
        setProgramDir("");
    }
    // Deals again with the animation onto a table buffer that shows only the background.
    static void animateTheDeal() {
        TableBuffer.copyFrom(0, 0, TableBuffer.width(), TableBuffer.height(), BackgroundCache, 0,
                             0);
        fnDrawTable(fnWindowCanvas(), true);
    }

    std::uint32_t now = 0;
    std::vector<SoundCall> sounds;

private:
    QTemporaryDir work_;
};

} // namespace

// The animated deal flies every card from the stock, but leaves the same table in the table
// buffer as the plain drawing, and its shuffle sound loops only while the cards fly.
TEST_F(DealAnimation, EndsWithThePlainPicture) {
    const QImage plain = TableBuffer.image().copy();
    animateTheDeal();
    EXPECT_TRUE(TableBuffer.image() == plain);
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds[0].mode, SoundMode::Loop);
    EXPECT_EQ(sounds[1].mode, SoundMode::Stop);
    EXPECT_GT(now, 100u) << "the pause before the first card and the flights took their time";
}

// The cards fly from a stock shown as a back; a stock that lies face up shows its top card
// again afterwards, on the window as in the table buffer.
TEST_F(DealAnimation, FaceUpStockShowsItsTopCardAfterTheDeal) {
    GameRules[6] = 0;
    fnRedrawTable();
    const QImage plain = TableBuffer.image().copy();
    animateTheDeal();
    EXPECT_TRUE(TableBuffer.image() == plain);
    const QImage window = fnWindowCanvas().image();
    EXPECT_TRUE(window == plain.copy(0, 0, window.width(), window.height()));
}
