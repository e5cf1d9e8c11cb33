// Deals the demonstration game and writes the drawn table buffer to a PNG at each card size.
//
// table_snapshot <program folder> <output folder>

#include "tools/table_snapshot/demo_table.h"

#include "view/shared_bitmaps.h"

#include <QGuiApplication>

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: table_snapshot <program folder> <output folder>\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    const std::filesystem::path output = argv[2];
    for (const char* size : {"B", "M", "L"}) {
        demo::DemoOptions options;
        options.programFolder = argv[1];
        options.workFolder = (output / "table_snapshot_work").string();
        options.cardSize = size;
        std::string error;
        if (!demo::setUpDemoTable(options, error)) {
            std::fprintf(stderr, "table_snapshot: %s\n", error.c_str());
            return 1;
        }
        demo::drawLiftedCard();
        const std::string file = (output / ("table_" + std::string(size) + ".png")).string();
        if (!TableBuffer.image().save(QString::fromStdString(file), "PNG")) {
            std::fprintf(stderr, "table_snapshot: cannot write %s\n", file.c_str());
            return 1;
        }
        std::printf("%s\n", file.c_str());
    }
    return 0;
}
