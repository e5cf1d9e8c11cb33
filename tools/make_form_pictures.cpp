// Draws the pictures that are built into the program (splash window, toolbar glyphs, menu
// icons) as PNG files with the resource list that the resource compiler builds them from.
//
// make_form_pictures <staging folder>

#include "tools/form_pictures.h"
#include "tools/output_files.h"

#include <QBuffer>
#include <QGuiApplication>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_form_pictures <staging folder>\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    const std::string staging = argv[1];
    bool ok = true;
    std::string qrc = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/form\">\n";
    for (const auto& picture : tools::formPictures()) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        ok &= picture.image.save(&buffer, "PNG");
        ok &= tools::writeBytes(bytes.toStdString(), staging + "/" + picture.name + ".png");
        qrc += "  <file>" + picture.name + ".png</file>\n";
    }
    qrc += "</qresource>\n</RCC>\n";
    ok &= tools::writeBytes(qrc, staging + "/form_pictures.qrc");
    if (!ok)
        std::fprintf(stderr, "make_form_pictures: could not write into %s\n", staging.c_str());
    return ok ? 0 : 1;
}
