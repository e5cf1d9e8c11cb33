#pragma once
// The pictures built into the program: the splash window's, the toolbar glyphs, the menu icons.

#include <QIcon>
#include <QPixmap>

#include <string>

// The picture of that name ("splash_header", "tb_new_big", "menu_03", ...); an empty one when
// the program lacks it.
QPixmap formPicture(const std::string& name);
QIcon formIcon(const std::string& name);
