// Draws and synthesises the program's pictures, cursors and sounds into the program folder:
// picture files in Images/, wave files in SOUNDS/, and the contents of the resource library
// (bitmaps, cursors and the resource list) in a staging folder for the resource compiler.
//
// make_program_files <program folder> <staging folder>

#include "tools/artwork.h"
#include "tools/output_files.h"

#include <QBuffer>
#include <QGuiApplication>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>

namespace {

bool writeResourceList(const std::vector<tools::NamedImage>& bitmaps,
                       const std::vector<tools::NamedCursor>& cursors, const std::string& staging) {
    std::string qrc = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    for (const auto& bitmap : bitmaps) {
        qrc += "  <file alias=\"bitmaps/" + bitmap.name + "\">bitmaps/" + bitmap.name +
               ".bmp</file>\n";
    }
    for (const auto& cursor : cursors) {
        qrc += "  <file alias=\"cursors/" + cursor.name + "\">cursors/" + cursor.name +
               ".png</file>\n";
        qrc += "  <file alias=\"cursors/" + cursor.name + ".hotspot\">cursors/" + cursor.name +
               ".hotspot</file>\n";
    }
    qrc += "</qresource>\n</RCC>\n";
    return tools::writeBytes(qrc, staging + "/vel.qrc");
}

std::string pngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_program_files <program folder> <staging folder>\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    const std::string programDir = argv[1];
    const std::string staging = argv[2];
    bool ok = true;

    const auto bitmaps = tools::resourceBitmaps();
    // The library's names are looked up in upper case, so they must be stored that way.
    for (const auto& bitmap : bitmaps) {
        ok &= std::none_of(bitmap.name.begin(), bitmap.name.end(), ::islower);
    }
    for (const auto& cursor : tools::resourceCursors()) {
        ok &= std::none_of(cursor.name.begin(), cursor.name.end(), ::islower);
    }
    for (const auto& bitmap : bitmaps) {
        ok &= tools::writeBitmapFile(bitmap.image, staging + "/bitmaps/" + bitmap.name + ".bmp");
    }
    const auto cursors = tools::resourceCursors();
    for (const auto& cursor : cursors) {
        ok &=
            tools::writeBytes(pngBytes(cursor.image), staging + "/cursors/" + cursor.name + ".png");
        ok &= tools::writeBytes(std::to_string(cursor.hotSpot.x()) + " " +
                                    std::to_string(cursor.hotSpot.y()) + "\n",
                                staging + "/cursors/" + cursor.name + ".hotspot");
    }
    ok &= writeResourceList(bitmaps, cursors, staging);

    for (const auto& picture : tools::imageFiles()) {
        ok &=
            tools::writeBitmapFile(picture.image, programDir + "/Images/" + picture.name + ".bmp");
    }
    for (const auto& sound : tools::soundFiles()) {
        ok &= tools::writeWaveFile(sound.samples, tools::kSampleRate,
                                   programDir + "/SOUNDS/" + sound.fileName);
    }
    if (!ok) {
        std::fprintf(stderr, "make_program_files: could not write every file\n");
        return 1;
    }
    return 0;
}
