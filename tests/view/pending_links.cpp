// Stand-ins for the rules loader and the card pictures, which live on branches not merged
// yet. Weak, so the real routines replace them as soon as they are linked in; delete this
// file then.

#include "engine/game_rules.h"
#include "view/card_images.h"

__attribute__((weak)) bool fnLoadGameRules(int) {
    return true;
}

__attribute__((weak)) void fnSetCardSize() {}
