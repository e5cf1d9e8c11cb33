#pragma once
// Card size, the card pictures, and the loaders of resource and image-file pictures.

#include "platform/surface.h"

#include <string>

void fnSetCardSize();
void fnLoadCardImages();
// The start-up holds back the pictures that come from the resource library (faces, markers,
// shadows and stack edges) until the main window has shown its first picture, which shows no
// card: while they are held back, fnLoadCardImages loads the card back alone (a missing back
// file stops the program, so it keeps its place) and leaves the rest owed. Loading the held-back
// pictures ends the hold and loads what is owed; letting them go ends it with nothing loaded.
void holdBackCardPictures();
void loadHeldBackCardPictures();
void letGoHeldBackCardPictures();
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
