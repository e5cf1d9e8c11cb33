#pragma once
// Card size, the card pictures, and the loaders of resource and image-file pictures.

#include "platform/surface.h"

#include <string>

void fnSetCardSize();
void fnLoadCardImages();
void fnLoadSuitSheet(char suit);
void fnLoadResourceBitmap(platform::Bitmap& bitmap, const std::string& name);
void fnLoadImageFile(platform::Bitmap& bitmap, const std::string& name);
// Draws the picture "Images/<name>.bmp" at its own size at the canvas's top-left; a picture
// that cannot be read is reported and nothing is drawn (false).
bool fnDrawImageFile(platform::Bitmap& canvas, const std::string& name);
bool fnRequireImageFile(const std::string& fileName);
void fnTileBitmap(platform::Bitmap& canvas, int width, int height, const std::string& fileName,
                  const platform::Bitmap& bitmap);
std::string fnGetCategoryIconName(int category);

// The size letter of the current card size ("B", "M" or "L").
std::string cardSizeLetter();
// The full path of an image file name: a name with a folder ("/" or "\") stands as it is, any other
// is "Images/<name>.bmp" in the program folder (folder and file found without regard to case).
std::string imageFilePath(const std::string& name);
