// Deals the demonstration game and writes the drawn table buffer to a PNG at each card size
// (table_B.png, ...), with one card lifted as in a drag; then long fanned columns of the same
// game (table_fan_B.png, ...).
//
// table_snapshot <program folder> <output folder>

#include "tools/table_snapshot/demo_table.h"

#include "view/shared_bitmaps.h"

#include <QGuiApplication>

#include <cstdio>
#include <filesystem>

namespace {

bool save(const std::filesystem::path& file) {
    if (!TableBuffer.image().save(QString::fromStdString(file.string()), "PNG")) {
        std::fprintf(stderr, "table_snapshot: cannot write %s\n", file.string().c_str());
        return false;
    }
    std::printf("%s\n", file.string().c_str());
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: table_snapshot <program folder> <output folder>\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    const std::filesystem::path output = argv[2];
    // Each size on another background, so that the pictures show how cards and markers sit on
    // more than one.
    const struct {
        const char* size;
        const char* background;
    } tables[] = {{"B", "324"}, {"M", "311"}, {"L", "304"}};
    for (const auto& [size, background] : tables) {
        demo::DemoOptions options;
        options.programFolder = argv[1];
        options.workFolder = (output / "table_snapshot_work").string();
        options.cardSize = size;
        options.background = background;
        std::string error;
        if (!demo::setUpDemoTable(options, error)) {
            std::fprintf(stderr, "table_snapshot: %s\n", error.c_str());
            return 1;
        }
        demo::drawLiftedCard();
        if (!save(output / ("table_" + std::string(size) + ".png")))
            return 1;
        demo::dealFannedColumns();
        if (!save(output / ("table_fan_" + std::string(size) + ".png")))
            return 1;
    }
    return 0;
}
