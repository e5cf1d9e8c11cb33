#include "tools/table_snapshot/demo_table.h"

#include "engine/settings_record.h"
#include "view/pile_drawing.h"
#include "view/shared_bitmaps.h"
#include "view/table_window.h"

#include "platform/files.h"
#include "platform/resource_library.h"
#include "platform/sound.h"
#include "platform/ticks.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <vector>

using namespace platform;

// The animated deal flies every card from the stock, but leaves the same table in the table
// buffer as the plain drawing, and its shuffle sound loops only while the cards fly.
TEST(DealAnimation, EndsWithThePlainPicture) {
    QTemporaryDir work;
    demo::DemoOptions options;
    options.programFolder = QUILLBEE_PROGRAM_DIR;
    options.workFolder = work.path().toStdString();
    options.screenWidth = 800;
    options.screenHeight = 600;
    std::string error;
    ASSERT_TRUE(demo::setUpDemoTable(options, error)) << error;
    const QImage plain = TableBuffer.image().copy();

    std::uint32_t now = 0;
    setTickSource([&now] { return now; });
    setSleepHook([&now](int ms) { now += static_cast<std::uint32_t>(ms); });
    std::vector<SoundCall> sounds;
    setSoundRecorder([&sounds](const SoundCall& call) { sounds.push_back(call); });
    fnSetSetting(Setting::Speed_Move_Card, "5");
    fnSetSetting(Setting::Sounds_Enabled, "Y");
    fnSetSetting(Setting::Sounds_Shuffle, "Y");

    TableBuffer.copyFrom(0, 0, TableBuffer.width(), TableBuffer.height(), BackgroundCache, 0, 0);
    fnDrawTable(fnWindowCanvas(), true);

    setTickSource(nullptr);
    setSleepHook(nullptr);
    setSoundRecorder(nullptr);
    freeResourceLibrary();
    setProgramDir("");

    EXPECT_TRUE(TableBuffer.image() == plain);
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds[0].mode, SoundMode::Loop);
    EXPECT_EQ(sounds[1].mode, SoundMode::Stop);
    EXPECT_GT(now, 100u) << "the pause before the first card and the flights took their time";
}
